#include "engine/render/atlas.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

// A sheet of two pictures in their gutters, each pixel of them its own colour, as decoded; counts its decodings.
std::shared_ptr<Atlas> TwoPictures(bool tiles, int& decodings) {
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
    });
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

}  // namespace
}  // namespace qm
