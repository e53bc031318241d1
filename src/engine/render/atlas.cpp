#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/screen.h"

namespace qm {
namespace {

bool OnlyTiles(const std::vector<AtlasRegion>& regions) {
    return std::all_of(regions.begin(), regions.end(), [](auto& region) { return region.tile; });
}

}  // namespace

Atlas::Atlas(int sheetWidth, int sheetHeight, std::vector<AtlasRegion> regions,
             std::function<Bitmap()> loadSheet)
    : sheetWidth(sheetWidth),
      sheetHeight(sheetHeight),
      plainSheet(OnlyTiles(regions)),
      regionList(std::move(regions)),
      loadSheet(std::move(loadSheet)),
      levels{LevelTexture(*this, kFull, sheetWidth, sheetHeight),
             plainSheet ? LevelTexture(*this, kSmaller, sheetWidth / 2, sheetHeight / 2)
                        : LevelTexture(*this, kSmaller, sheetWidth / 2,
                                       sheetHeight + sheetHeight / 4 + sheetHeight / 8)} {
    for (AtlasRegion& region : regionList) region.atlas = this;
}

// Where a plane lies in the texture of its level.
PixelRect Atlas::Area(Plane plane) const {
    const int w = sheetWidth, h = sheetHeight;
    if (plain() && plane != Plane::Full) plane = Plane::Half;
    switch (plane) {
        case Plane::Full: break;
        case Plane::Half: return {0, 0, w / 2, h / 2};
        case Plane::Silhouette: return {0, h / 2, w / 2, h / 2};
        case Plane::Quarter: return {0, h, w / 4, h / 4};
        case Plane::Shadow: return {w / 4, h, w / 4, h / 4};
        case Plane::Eighth: return {0, h + h / 4, w / 8, h / 8};
    }
    return {0, 0, w, h};
}

bool Atlas::HalfScreen() {
    constexpr float kHalf = 0.5f + 1e-3f;
    return Screen::pixelScale() <= kHalf;
}

const Texture& Atlas::TextureOf(Plane plane) const {
    return levels[LevelOf(plane)];
}

Rect Atlas::Coordinates(const AtlasRegion& region, Plane plane) const {
    const PixelRect area = Area(plane), &pixels = region.pixels;
    const Texture& texture = TextureOf(plane);
    const float scale = static_cast<float>(area.width) / static_cast<float>(sheetWidth);
    const auto at = [&](int x, int y) {
        return (Vec2(area.x, area.y) + Vec2(x, y) * scale) / Vec2(texture.width(), texture.height());
    };
    return {at(pixels.x, pixels.y + pixels.height), at(pixels.x + pixels.width, pixels.y)};
}

std::vector<std::shared_ptr<const Texture>> Atlas::TexturesAtOwnSize() const {
    std::vector<std::shared_ptr<const Texture>> textures{levels[kSmaller].Share()};
    if (!HalfScreen()) textures.push_back(levels[kFull].Share());
    return textures;
}

Bitmap Atlas::Rasterize(Level level, Bitmap* full) const {
    Bitmap sheet = loadSheet();
    if (sheet.width != sheetWidth || sheet.height != sheetHeight) {
        Fail("The atlas of '{}' does not match its index", regionList.at(0).name);
    }
    // Shadows blur out into the gutters, so they are taken while those are still empty.
    const Bitmap shadow =
        plain() || level == kFull ? Bitmap() : sheet.Halved().Halved().Silhouette().Blurred().Blurred();
    for (const AtlasRegion& region : regionList) sheet.Extrude(region.pixels, kGutter, region.tile);
    if (level == kFull) return sheet;
    Bitmap half = sheet.Halved();
    if (full) *full = std::move(sheet);
    sheet = {};
    if (plain()) return half;

    const LevelTexture& smaller = levels[kSmaller];
    Bitmap texture(smaller.width(), smaller.height());
    const auto paste = [&](Plane plane, const Bitmap& bitmap) {
        texture.Paste(bitmap, Area(plane).x, Area(plane).y);
    };
    const Bitmap quarter = half.Halved();
    paste(Plane::Half, half);
    paste(Plane::Quarter, quarter);
    paste(Plane::Eighth, quarter.Halved());
    paste(Plane::Silhouette, half.Silhouette());
    paste(Plane::Shadow, shadow);
    return texture;
}

std::string Atlas::LevelTexture::Label() const {
    const std::string& first = atlas.regionList.at(0).name;
    return first.substr(0, first.rfind('/')) + (level == kFull ? "" : " (smaller)");
}

}  // namespace qm
