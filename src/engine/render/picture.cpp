/*
 * Finds pictures by name, reading a sheet's index from the art folder the first time an unknown
 * name on it is asked for. Each index page becomes an Atlas, and the library maps full names to
 * handles into it. Downloaded images bypass the library and get an atlas of their own. Preload
 * gathers textures in the library until TakePreloads hands them over.
 */
#include "engine/render/picture.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/assets/source.h"
#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"

namespace qm {
namespace {

constexpr int kMaxDownloadedSide = 4096;
constexpr int kMaxKeptSide = 1280;

struct Library {
    // Handles compare by pointer, so keeping one per name makes repeated lookups equal.
    std::map<std::string, Picture, std::less<>> pictures;
    std::set<std::string> sheetsTried;
    std::vector<std::shared_ptr<const Texture>> preloads;
};

AtlasRegion ReadRegion(std::string name, const Json& entry) {
    const Json &pixels = entry.at("region"), &box = entry.at("box"), &slice = entry.at("slice");
    // A box of -10, -20, 40, 30 gives the top left (-10, 20), and so bounds from (-10, -10) to
    // (30, 20).
    const Vec2 topLeft(box.at(0).get<float>(), -box.at(1).get<float>());  // the sheet's y points down
    const Vec2 size(box.at(2).get<float>(), box.at(3).get<float>());
    const Json padding = entry.value("padding", Json::array({0, 0, 0, 0}));
    return {.name = std::move(name),
            .pixels = {pixels.at(0), pixels.at(1), pixels.at(2), pixels.at(3)},
            .bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
            .slice = {slice.at(0), slice.at(1), slice.at(2), slice.at(3)},
            .padding = {padding.at(0), padding.at(1), padding.at(2), padding.at(3)},
            .tile = entry.at("tile")};
}

// The handle shares the ownership of the whole atlas.
Picture HandleTo(const AtlasRegion& region, const std::shared_ptr<const Atlas>& atlas) {
    // The region must lie in this atlas, the only thing whose life the handle extends.
    return Picture(std::shared_ptr<const AtlasRegion>(atlas, &region));
}

void ReadPage(const std::string& sheet, const Json& page, const std::string& image, Library& library) {
    std::vector<AtlasRegion> regions;
    for (const auto& [name, entry] : page.at("pictures").items()) {
        regions.push_back(ReadRegion(sheet + "/" + name, entry));
    }
    const auto atlas = std::make_shared<Atlas>(page.at("width"), page.at("height"), std::move(regions),
                                               [image] { return Bitmap::Load(image); }, page.value("soft", false));
    // Goes over the atlas's own regions: the local vector has been moved from, and handles must
    // not point into it.
    for (const AtlasRegion& region : atlas->regions())
        library.pictures[region.name] = HandleTo(region, atlas);
}

// A sheet is one atlas, or several pages that each are one.
void ReadIndex(const std::string& sheet, Library& library) {
    const std::filesystem::path stem = Engine::AssetsDir() / "art" / sheet;
    std::error_code ignored;
    // A missing index is no error; its names are then simply not found. Refusing dots keeps ".."
    // from leading out of the art folder.
    if (sheet.find('.') != sheet.npos || !std::filesystem::exists(stem.string() + ".json", ignored)) return;
    const Json index = ReadContentFile(stem.string() + ".json");
    if (!index.contains("pages")) {
        return ReadPage(sheet, index, stem.string() + "." + index.value("format", "png"), library);
    }
    for (const Json& page : index.at("pages")) {
        const std::string image = page.at("image");
        if (image.find('/') != image.npos) Fail("The index of '{}' names a page outside its folder", sheet);
        ReadPage(sheet, page, (stem.parent_path() / image).string(), library);
    }
}

}  // namespace

Picture Picture::Find(std::string_view name) {
    Library& library = RunState<Library>();
    if (const auto known = library.pictures.find(name); known != library.pictures.end()) return known->second;
    // "engine/fx/glow" lies on the sheet "engine/fx"; a name without a slash is taken as its own
    // sheet.
    const std::string sheet(name.substr(0, name.rfind('/')));
    // Marked before the index is read, so the repeated Find below ends here if the name is still
    // unknown, and a missing sheet is looked for on disk once.
    if (!library.sheetsTried.insert(sheet).second) return {};
    ReadIndex(sheet, library);
    return Find(name);
}

Picture Picture::Named(std::string_view name) {
    if (name.empty()) return {};
    Picture picture = Find(name);
    if (!picture) Fail("there is no picture '{}'", name);
    return picture;
}

void Picture::Read(const Source& source) {
    const std::string name = source.IsNull() ? "" : source.Text();
    *this = name.empty() ? Picture() : Find(name);
    if (!*this && !name.empty()) source.Reject(fmt::format("there is no picture '{}'", name));
}

Picture Picture::FromImageBytes(std::string_view bytes) {
    std::optional<Bitmap> image = Bitmap::Decode(bytes, kMaxDownloadedSide);
    if (!image) return {};
    // Taken before halving: an image of 2000 by 1000 keeps those measures though its pixels shrink
    // to 1000 by 500.
    const Rect bounds = Rect::Around({0, 0}, Vec2(image->width, image->height));
    while (std::max(image->width, image->height) > kMaxKeptSide) image = image->Halved();

    constexpr int kGutter = Atlas::kGutter;
    // Rounds up to whole gutters and adds one on each side: were the gutter 4, a side of 10 would
    // become (3 + 2) * 4 = 20.
    const auto padded = [](int side) { return ((side + kGutter - 1) / kGutter + 2) * kGutter; };
    const int width = padded(image->width), height = padded(image->height);
    const AtlasRegion region{.pixels = {kGutter, kGutter, image->width, image->height}, .bounds = bounds};
    const auto atlas =
        std::make_shared<Atlas>(width, height, std::vector{region}, [=, image = std::move(*image)] {
            Bitmap sheet(width, height);
            sheet.Paste(image, kGutter, kGutter);
            return sheet;
        });
    return HandleTo(atlas->regions().front(), atlas);
}

const AtlasRegion& Picture::region() const {
    // Lets the accessors work on the empty picture without a test of their own.
    static const AtlasRegion kNone;
    return atlasRegion ? *atlasRegion : kNone;
}

const std::string& Picture::name() const {
    return region().name;
}

Vec2 Picture::size() const {
    return region().bounds.size();
}

Rect Picture::bounds() const {
    return region().bounds;
}

Borders Picture::slice() const {
    return region().slice;
}

void Picture::Preload() const {
    if (Engine::IsHeadless()) return;
    auto& preloads = RunState<Library>().preloads;
    for (std::shared_ptr<const Texture>& texture : Textures()) {
        // Pictures of one atlas can share textures, which are held once.
        if (std::find(preloads.begin(), preloads.end(), texture) == preloads.end())
            preloads.push_back(std::move(texture));
    }
}

void Picture::KeepMasks() const {
    if (atlasRegion) atlasRegion->atlas->KeepMasks();
}

std::vector<std::shared_ptr<const Texture>> Picture::Textures() const {
    if (!atlasRegion) return {};
    return atlasRegion->atlas->TexturesAtOwnSize();
}

// Leaves the list empty, so the caller takes over the ownership and a second call gets nothing
// until Preload adds more.
std::vector<std::shared_ptr<const Texture>> TakePreloads() {
    return std::exchange(RunState<Library>().preloads, {});
}

}  // namespace qm
