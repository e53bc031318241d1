#pragma once

#include <array>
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
    Borders padding{};  // the transparent margins that the picture declares, in its own pixels
    bool tile = false;
    const Atlas* atlas = nullptr;
};

// A sheet of pictures, drawn from two textures. Beside the sheet itself there are smaller copies, which keep
// what is drawn small from shimmering, and, for sheets that sprites draw from, the masks for their flashes
// and shadows. The copies and the masks share the second texture, so that none of them breaks a batch;
// stacked, they leave little of it empty:
//
//     +--------------+    +-----------------+    +-----------------+
//     |              |    | Half            |    | Half            |
//     | Full         |    | Silhouette      |    | Quarter  Eighth |
//     |              |    | Quarter  Shadow |    +-----------------+
//     +--------------+    | Eighth          |
//                         +-----------------+
//
// A device makes a texture only once something is drawn from it. A small window needs nothing but the
// second, which is eleven twenty-sevenths of the two with the masks, and three elevenths without them. Only
// sprites draw masks, so a sheet keeps them once a sprite has shown one of its pictures; the interface's
// sheets never do. A sheet of nothing but tiles, such as terrain, needs no masks and no copy smaller than the
// half: its second texture is the half alone. A soft sheet, whose half shows it as well as the sheet does
// (clouds), is drawn from its half on every screen, and its full texture is never made.
class Atlas final : public std::enable_shared_from_this<Atlas> {
public:
    enum class Plane { Full, Half, Quarter, Eighth, Silhouette, Shadow };

    // The free pixels around each picture; the sheet's sides are multiples of it. tools/build_art.py agrees.
    static constexpr int kGutter = 8;
    // Whether the screen is at most half the size that the art is made for. There the half of each sheet
    // shows the art as the full sheet does on a screen of that size, and the full sheet is never drawn from.
    static bool HalfScreen();

    // `loadSheet` may be called on any thread, and on two at once.
    Atlas(int sheetWidth, int sheetHeight, std::vector<AtlasRegion> regions, std::function<Bitmap()> loadSheet,
          bool soft = false);

    const std::vector<AtlasRegion>& regions() const { return regionList; }
    // The texture that holds a plane, and the coordinates of a region there. Its `min` is the picture's
    // bottom left corner.
    const Texture& TextureOf(Plane plane) const;
    Rect Coordinates(const AtlasRegion& region, Plane plane) const;
    // The textures that pictures at their own size need on the present screen: beyond a half screen, the sheet
    // and, for what is drawn smaller or with masks, the smaller copies; a sheet of tiles, the sheet alone.
    std::vector<std::shared_ptr<const Texture>> TexturesAtOwnSize() const;
    // Has the smaller copies come with the masks from now on, as sprites draw from this sheet. Before a
    // sprite's first drawing, so that it finds the texture that it draws from made ahead.
    void KeepMasks() const { masks = true; }

private:
    // The smaller copies come in two kinds, with the masks and without.
    enum Level { kFull, kSmaller, kSmallerWithMasks };

    class LevelTexture final : public Texture {
    public:
        LevelTexture(const Atlas& atlas, Level level, int width, int height)
            : Texture(width, height), atlas(atlas), level(level) {}
        Bitmap Rasterize() const override { return atlas.Rasterize(level, nullptr); }
        // It reads the file of the sheet, or pixels of its own, and the atlas's measures, which never change.
        bool RasterizesAnywhere() const override { return true; }
        // The sheet as decoded, and this texture beside it.
        std::size_t RasterizingBytes() const override {
            return static_cast<std::size_t>(atlas.sheetWidth) * atlas.sheetHeight * 4 + Texture::RasterizingBytes();
        }
        // The smaller copies are made from the full sheet, so that a screen that draws from both decodes it once.
        const Texture* OnTheWay() const override { return level == kFull ? nullptr : &atlas.levels[kFull]; }
        Bitmap RasterizeWith(Bitmap& onTheWay) const override { return atlas.Rasterize(level, &onTheWay); }
        std::string Label() const override;
        bool ForSprites() const override { return atlas.masks; }
        std::shared_ptr<const Texture> Share() const override { return {atlas.shared_from_this(), this}; }

    private:
        const Atlas& atlas;
        Level level;
    };

    // The plane that stands in for the one asked for: the half for a soft sheet's full size.
    Plane Served(Plane plane) const { return soft && plane == Plane::Full ? Plane::Half : plane; }
    Level LevelOf(Plane plane) const;
    // Where a plane lies in the texture of a level that holds it.
    PixelRect Area(Plane plane, Level level) const;
    bool plain() const { return plainSheet; }
    // The pixels of a level. Making the smaller one passes through the full one, which go to `full` if given.
    Bitmap Rasterize(Level level, Bitmap* full) const;

    int sheetWidth, sheetHeight;
    bool plainSheet, soft;
    std::vector<AtlasRegion> regionList;
    std::function<Bitmap()> loadSheet;
    std::array<LevelTexture, 3> levels;
    // Set on the thread that draws, and read only there.
    mutable bool masks = false;
};

// Hands over the textures that Picture::Preload has asked for since the last call.
std::vector<std::shared_ptr<const Texture>> TakePreloads();

}  // namespace qm
