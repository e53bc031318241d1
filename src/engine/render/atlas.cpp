#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/base/error.h"

namespace qm {
namespace {

int TextureWidth(int sheetWidth, const std::vector<AtlasRegion>& regions) {
    const bool onlyTiles =
        std::all_of(regions.begin(), regions.end(), [](auto& region) { return region.tile; });
    return onlyTiles ? sheetWidth : sheetWidth + sheetWidth / 2 + sheetWidth / 4;
}

}  // namespace

Atlas::Atlas(int sheetWidth, int sheetHeight, std::vector<AtlasRegion> regions,
             std::function<Bitmap()> loadSheet)
    : Texture(TextureWidth(sheetWidth, regions), sheetHeight),
      sheetWidth(sheetWidth),
      regionList(std::move(regions)),
      loadSheet(std::move(loadSheet)) {
    for (AtlasRegion& region : regionList) region.atlas = this;
}

PixelRect Atlas::Area(Plane plane) const {
    const int w = sheetWidth, h = height();
    switch (plain() ? Plane::Full : plane) {
        case Plane::Full: break;
        case Plane::Half: return {w, 0, w / 2, h / 2};
        case Plane::Silhouette: return {w, h / 2, w / 2, h / 2};
        case Plane::Quarter: return {w + w / 2, 0, w / 4, h / 4};
        case Plane::Shadow: return {w + w / 2, h / 4, w / 4, h / 4};
        case Plane::Eighth: return {w + w / 2, h / 2, w / 8, h / 8};
    }
    return {0, 0, w, h};
}

Rect Atlas::Coordinates(const AtlasRegion& region, Plane plane) const {
    const PixelRect area = Area(plane), &pixels = region.pixels;
    const float scale = static_cast<float>(area.width) / static_cast<float>(sheetWidth);
    const auto at = [&](int x, int y) {
        return (Vec2(area.x, area.y) + Vec2(x, y) * scale) / Vec2(width(), height());
    };
    return {at(pixels.x, pixels.y + pixels.height), at(pixels.x + pixels.width, pixels.y)};
}

Bitmap Atlas::Rasterize() const {
    Bitmap sheet = loadSheet();
    if (sheet.width != sheetWidth || sheet.height != height()) {
        Fail("The atlas of '{}' does not match its index", regionList.at(0).name);
    }
    // Shadows blur out into the gutters, so they are taken while those are still empty.
    const Bitmap shadow = plain() ? Bitmap() : sheet.Halved().Halved().Silhouette().Blurred().Blurred();
    for (const AtlasRegion& region : regionList) sheet.Extrude(region.pixels, kGutter, region.tile);
    if (plain()) return sheet;

    Bitmap texture(width(), height());
    const auto paste = [&](Plane plane, const Bitmap& bitmap) {
        texture.Paste(bitmap, Area(plane).x, Area(plane).y);
    };
    const Bitmap half = sheet.Halved(), quarter = half.Halved();
    paste(Plane::Full, sheet);
    paste(Plane::Half, half);
    paste(Plane::Quarter, quarter);
    paste(Plane::Eighth, quarter.Halved());
    paste(Plane::Silhouette, half.Silhouette());
    paste(Plane::Shadow, shadow);
    return texture;
}

}  // namespace qm
