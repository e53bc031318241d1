#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace qm {

class Atlas;

// What a Picture points at.
struct AtlasRegion {
    std::string name{};
    PixelRect pixels{};
    Rect bounds{};
    Borders slice{};
    bool tile = false;
    const Atlas* atlas = nullptr;
};

// A sheet of pictures as one texture. Beside the sheet itself it holds smaller copies, which keep what is
// drawn small from shimmering, and the masks for flashes and shadows, so that none of these breaks a batch:
//
//     +--------------+------------+---------+
//     |              | Half       | Quarter |
//     | Full         |            | Shadow  |
//     |              | Silhouette | Eighth  |
//     +--------------+------------+---------+
//
// A sheet of nothing but tiles, such as terrain, is large and needs none of this: it has only the full plane.
class Atlas final : public Texture {
public:
    enum class Plane { Full, Half, Quarter, Eighth, Silhouette, Shadow };

    // The free pixels around each picture; the sheet's sides are multiples of it. tools/build_art.py agrees.
    static constexpr int kGutter = 8;

    Atlas(int sheetWidth, int sheetHeight, std::vector<AtlasRegion> regions,
          std::function<Bitmap()> loadSheet);

    const std::vector<AtlasRegion>& regions() const { return regionList; }
    // The texture coordinates of a region on a plane. Its `min` is the picture's bottom left corner.
    Rect Coordinates(const AtlasRegion& region, Plane plane) const;
    Bitmap Rasterize() const override;

private:
    PixelRect Area(Plane plane) const;
    bool plain() const { return width() == sheetWidth; }

    int sheetWidth;
    std::vector<AtlasRegion> regionList;
    std::function<Bitmap()> loadSheet;
};

// Hands over the atlases that Picture::Preload has asked for since the last call.
std::vector<std::shared_ptr<const Texture>> TakePreloads();

}  // namespace qm
