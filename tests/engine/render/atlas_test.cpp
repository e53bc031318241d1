#include "engine/render/atlas.h"

#include "engine/render/screen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace qm {
namespace {

// A sheet of two pictures in their gutters, each pixel of them its own colour, as decoded; counts its decodings.
std::shared_ptr<Atlas> TwoPictures(bool tiles, int& decodings, bool soft = false) {
    std::vector<AtlasRegion> regions{{.name = "test/a", .pixels = {8, 8, 8, 16}, .tile = tiles},
                                     {.name = "test/b", .pixels = {24, 8, 16, 16}, .tile = tiles}};
    return std::make_shared<Atlas>(48, 32, regions, [regions, &decodings] {
        ++decodings;
        Bitmap sheet(48, 32);
        for (const AtlasRegion& region : regions) {
            for (int y = region.pixels.y; y < region.pixels.y + region.pixels.height; ++y) {
                for (int x = region.pixels.x; x < region.pixels.x + region.pixels.width; ++x)
                    sheet.at(x, y) = 0xff000000u | static_cast<std::uint32_t>(x * 5) << 16 | (y * 7) << 8 | 0x40;
            }
        }
        return sheet;
    }, soft);
}

// A screen that draws from both of a sheet's textures has them made from one decoding, with the same pixels as
// each made alone; that of the smaller copies alone passes through nothing.
TEST(AtlasTest, BothTexturesOfASheetComeOfOneDecodingWithTheSamePixels) {
    for (const bool tiles : {false, true}) {
        SCOPED_TRACE(tiles ? "a sheet of tiles" : "a sheet of pictures");
        int decodings = 0;
        const auto atlas = TwoPictures(tiles, decodings);
        const Texture &full = atlas->TextureOf(Atlas::Plane::Full), &smaller = atlas->TextureOf(Atlas::Plane::Half);
        ASSERT_EQ(smaller.OnTheWay(), &full);
        EXPECT_EQ(full.OnTheWay(), nullptr);

        const Bitmap fullAlone = full.Rasterize(), smallerAlone = smaller.Rasterize();
        decodings = 0;
        Bitmap fullOnTheWay;
        const Bitmap smallerWithFull = smaller.RasterizeWith(fullOnTheWay);
        EXPECT_EQ(decodings, 1);
        EXPECT_EQ(fullOnTheWay.width, 48);
        EXPECT_EQ(fullOnTheWay.pixels, fullAlone.pixels);
        EXPECT_EQ(smallerWithFull.width, smaller.width());
        EXPECT_EQ(smallerWithFull.pixels, smallerAlone.pixels);
    }
}

// Without the masks a sheet's smaller copies lie elsewhere in a smaller texture, each with the same pixels
// around each picture, its gutter included, as with them.
TEST(AtlasTest, TheSmallerCopiesWithoutMasksHoldTheSamePixelsAsWithThem) {
    int decodings = 0;
    const auto atlas = TwoPictures(false, decodings);
    const Texture& plain = atlas->TextureOf(Atlas::Plane::Half);
    const Bitmap without = plain.Rasterize();
    std::map<std::pair<std::string, Atlas::Plane>, Rect> places;
    const Atlas::Plane planes[] = {Atlas::Plane::Half, Atlas::Plane::Quarter, Atlas::Plane::Eighth};
    for (const AtlasRegion& region : atlas->regions()) {
        for (const Atlas::Plane plane : planes)
            places[{region.name, plane}] = atlas->Coordinates(region, plane);
    }
    atlas->KeepMasks();
    const Texture& masked = atlas->TextureOf(Atlas::Plane::Half);
    ASSERT_NE(&masked, &plain);
    EXPECT_EQ(&atlas->TextureOf(Atlas::Plane::Silhouette), &masked);
    EXPECT_EQ(plain.width() * plain.height() * 11, masked.width() * masked.height() * 6);
    const Bitmap with = masked.Rasterize();

    for (const AtlasRegion& region : atlas->regions()) {
        for (int level = 0; level < 3; ++level) {
            const Atlas::Plane plane = planes[level];
            SCOPED_TRACE(fmt::format("{} at level {}", region.name, level));
            const int scale = 2 << level, gutter = Atlas::kGutter / scale;
            // The top left corner of the picture, in pixels of each texture.
            const auto corner = [&](Rect uv, const Bitmap& texture) {
                return std::pair(static_cast<int>(std::lround(uv.min.x * texture.width)),
                                 static_cast<int>(std::lround(uv.max.y * texture.height)));
            };
            const auto [x0, y0] = corner(places[{region.name, plane}], without);
            const auto [x1, y1] = corner(atlas->Coordinates(region, plane), with);
            for (int y = -gutter; y < region.pixels.height / scale + gutter; ++y) {
                for (int x = -gutter; x < region.pixels.width / scale + gutter; ++x)
                    ASSERT_EQ(without.at(x0 + x, y0 + y), with.at(x1 + x, y1 + y)) << x << ", " << y;
            }
        }
    }
}

// Beyond a half screen a sheet of tiles is drawn from its full texture alone, but a soft one from its half, which
// stands in for the full size wherever that is asked for.
TEST(AtlasTest, ASoftSheetIsDrawnFromItsHalfOnEveryScreen) {
    const Vec2 output = Screen::outputSize();
    Screen::SetOutputSize({1080, 1920});
    ASSERT_FALSE(Atlas::HalfScreen());
    for (const bool soft : {false, true}) {
        SCOPED_TRACE(soft ? "soft" : "sharp");
        int decodings = 0;
        const auto atlas = TwoPictures(true, decodings, soft);
        const Texture &full = atlas->TextureOf(Atlas::Plane::Full), &half = atlas->TextureOf(Atlas::Plane::Half);
        const std::vector<std::shared_ptr<const Texture>> own = atlas->TexturesAtOwnSize();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].get(), soft ? &half : &full);
        EXPECT_EQ(&full == &half, soft);
        EXPECT_EQ(full.width(), soft ? 24 : 48);
        // The picture's corner lands on its pixel of the sheet or of its half.
        const Rect fullSize = atlas->Coordinates(atlas->regions().at(1), Atlas::Plane::Full);
        EXPECT_FLOAT_EQ(fullSize.min.x * full.width(), soft ? 12 : 24);
    }
    Screen::SetOutputSize(output);
}

}  // namespace
}  // namespace qm
