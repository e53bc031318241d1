/*
 * Chooses which texture of a sheet serves a plane, finds where the plane lies in it, and makes its
 * pixels. `TextureOf` and `Coordinates` go through the same `Served` and `LevelOf`, so that their
 * answers fit together. `Rasterize` pastes each copy where `Area` puts it, and `Coordinates` reads
 * from there. The layout therefore lives in `Area` and in the texture sizes that the constructor
 * sets, which have to agree.
 */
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

// Members are initialised in the order of their declaration: `plainSheet` must look at `regions`
// before `regionList` takes them, and `levels` needs `plainSheet`. For a sheet of 1024 by 1024 the
// second texture is 512 wide and 512, 768 or 1408 high: plain, without masks, with them.
Atlas::Atlas(int sheetWidth, int sheetHeight, std::vector<AtlasRegion> regions, std::function<Bitmap()> loadSheet,
             bool soft)
    : sheetWidth(sheetWidth),
      sheetHeight(sheetHeight),
      plainSheet(OnlyTiles(regions)),
      soft(soft),
      regionList(std::move(regions)),
      loadSheet(std::move(loadSheet)),
      levels{LevelTexture(*this, kFull, sheetWidth, sheetHeight),
             plainSheet ? LevelTexture(*this, kSmaller, sheetWidth / 2, sheetHeight / 2)
                        : LevelTexture(*this, kSmaller, sheetWidth / 2, sheetHeight / 2 + sheetHeight / 4),
             LevelTexture(*this, kSmallerWithMasks, sheetWidth / 2,
                          sheetHeight + sheetHeight / 4 + sheetHeight / 8)} {
    for (AtlasRegion& region : regionList) region.atlas = this;
}

Atlas::Level Atlas::LevelOf(Plane plane) const {
    if (plane == Plane::Full) return kFull;
    // This comes before the test for masks, so a sheet of tiles never switches to the texture that
    // holds them.
    if (plain()) return kSmaller;
    if (plane == Plane::Silhouette || plane == Plane::Shadow) {
        // Drawn by something that did not say so ahead: from now on the masks stay, and the copies with them.
        masks = true;
    }
    // The half, quarter and eighth lie in both kinds of texture, and follow the masks so that all
    // are drawn from one.
    return masks ? kSmallerWithMasks : kSmaller;
}

PixelRect Atlas::Area(Plane plane, Level level) const {
    const int w = sheetWidth, h = sheetHeight;
    // The second texture of a plain sheet holds nothing but the half, which stands in for the
    // other small planes and the masks.
    if (plain() && plane != Plane::Full) plane = Plane::Half;
    if (level == kSmaller && plane != Plane::Half) {
        // For a 1024 sheet the quarter starts at (0, 512) and the eighth at (256, 512), side by
        // side below the half.
        return plane == Plane::Quarter ? PixelRect{0, h / 2, w / 4, h / 4}
                                       : PixelRect{w / 4, h / 2, w / 8, h / 8};
    }
    // With masks, a 1024 sheet has its silhouette at y 512, the quarter and shadow at 1024 and the
    // eighth at 1280, ending at 1408.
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
    // The margin keeps a scale that rounding leaves just above a half on the side of the half.
    constexpr float kHalf = 0.5f + 1e-3f;
    return Screen::pixelScale() <= kHalf;
}

const Texture& Atlas::TextureOf(Plane plane) const {
    return levels[LevelOf(Served(plane))];
}

// Use the result with a texture fetched for the same plane, with no first request for a mask
// between the two: that switches the level, and the same row is then divided by another height.
Rect Atlas::Coordinates(const AtlasRegion& region, Plane asked) const {
    const Plane plane = Served(asked);
    const Level level = LevelOf(plane);
    const PixelRect area = Area(plane, level), &pixels = region.pixels;
    const Texture& texture = levels[level];
    const float scale = static_cast<float>(area.width) / static_cast<float>(sheetWidth);
    const auto at = [&](int x, int y) {
        // On a 1024 sheet with masks, pixel (128, 256) of the half becomes (64, 128), and so (64 /
        // 512, 128 / 1408).
        return (Vec2(area.x, area.y) + Vec2(x, y) * scale) / Vec2(texture.width(), texture.height());
    };
    // Pixel rows count from the top, so the picture's lower edge, `y + height`, goes into `min`.
    return {at(pixels.x, pixels.y + pixels.height), at(pixels.x + pixels.width, pixels.y)};
}

std::vector<std::shared_ptr<const Texture>> Atlas::TexturesAtOwnSize() const {
    if (HalfScreen() || soft) return {levels[LevelOf(Plane::Half)].Share()};
    // Tiles fill the screen at their own size, and have no masks: their half would only be made and dropped.
    if (plain()) return {levels[kFull].Share()};
    return {levels[LevelOf(Plane::Half)].Share(), levels[kFull].Share()};
}

Bitmap Atlas::Rasterize(Level level, Bitmap* full) const {
    Bitmap sheet = loadSheet();
    // Regions and areas are measured by the index, so a sheet of another size would be cut in the
    // wrong places.
    if (sheet.width != sheetWidth || sheet.height != sheetHeight) {
        Fail("The atlas of '{}' does not match its index", regionList.at(0).name);
    }
    // Shadows blur out into the gutters, so they are taken while those are still empty.
    const Bitmap shadow =
        level == kSmallerWithMasks ? sheet.Halved().Halved().Silhouette().Blurred().Blurred() : Bitmap();
    // The gutters are filled before the halving, so that the copies have them too: 8 pixels become
    // 4, 2 and 1.
    for (const AtlasRegion& region : regionList) sheet.Extrude(region.pixels, kGutter, region.tile);
    if (level == kFull) return sheet;
    Bitmap half = sheet.Halved();
    // These are the same pixels that `kFull` returns, so the caller need not decode the sheet
    // again for them.
    if (full) *full = std::move(sheet);
    // Lets go of the full pixels before the next texture is allocated.
    sheet = {};
    if (plain()) return half;

    const LevelTexture& smaller = levels[level];
    Bitmap texture(smaller.width(), smaller.height());
    const auto paste = [&](Plane plane, const Bitmap& bitmap) {
        const PixelRect area = Area(plane, level);
        texture.Paste(bitmap, area.x, area.y);
    };
    const Bitmap quarter = half.Halved();
    paste(Plane::Half, half);
    paste(Plane::Quarter, quarter);
    paste(Plane::Eighth, quarter.Halved());
    if (level == kSmaller) return texture;
    paste(Plane::Silhouette, half.Silhouette());
    paste(Plane::Shadow, shadow);
    return texture;
}

std::string Atlas::LevelTexture::Label() const {
    const std::string& first = atlas.regionList.at(0).name;
    // The label is the path before the last slash of the first region's name; a name without a
    // slash is kept whole.
    return first.substr(0, first.rfind('/')) + (level == kFull ? "" : " (smaller)");
}

}  // namespace qm
