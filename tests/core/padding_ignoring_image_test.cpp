/*
 * Checks how an image is laid out when its picture has empty margins: the visible part fills the
 * rectangle and the margins fall outside it. A made-up atlas region supplies the picture, ImageIn
 * puts it on a canvas, and the tests compare the drawn area, the mesh and the sizes in units.
 */
#include "core/widgets/padding_ignoring_image.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace qm {
namespace {

// A picture of 100 by 50 units about its centre, drawn at two pixels a unit, with margins given in pixels.
Picture PaddedPicture(Borders padding) {
    // The region starts one gutter in from the edges, so the atlas must be two gutters larger than
    // the 200 by 100 pixels each way.
    constexpr int kGutter = Atlas::kGutter;
    const AtlasRegion region{.name = "padded",
                             .pixels = {kGutter, kGutter, 200, 100},
                             .bounds = {{-50, -25}, {50, 25}},
                             .padding = padding};
    const auto atlas = std::make_shared<Atlas>(200 + 2 * kGutter, 100 + 2 * kGutter, std::vector{region}, [] {
        return Bitmap(200 + 2 * Atlas::kGutter, 100 + 2 * Atlas::kGutter);
    });
    // The pointer leads to the region but shares ownership of the atlas, which therefore lives as
    // long as the picture does.
    return Picture(std::shared_ptr<const AtlasRegion>(atlas, &atlas->regions().front()));
}

// 10 units on every side, so that 80 by 30 are visible.
const Borders kEvenMargins{.left = 20, .top = 20, .right = 20, .bottom = 20};

class PaddingIgnoringImageTest : public EngineTest {
protected:
    Ref<PaddingIgnoringImage> ImageIn(std::string_view rect, bool preserveAspect,
                                      Borders padding = kEvenMargins) {
        // A bool is formatted as true or false, which is also how JSON spells it.
        const Ref<PaddingIgnoringImage> image = Spawn<PaddingIgnoringImage>(fmt::format(
            R"({{"base": "ui/Canvas", "children": {{"Image": {{"Rect": {}, "PaddingIgnoringImage": {{
            "preserveAspect": {}}}}}}}}})",
            rect, preserveAspect));
        image->SetSprite(PaddedPicture(padding));
        image->rect().size();
        return image;
    }
};

void ExpectNear(Rect got, Rect expected, std::string_view what) {
    constexpr float kTolerance = 1e-3f;
    // The text names the case, since a failure here reports a line in this helper and not in the
    // test.
    EXPECT_NEAR(got.min.x, expected.min.x, kTolerance) << what;
    EXPECT_NEAR(got.min.y, expected.min.y, kTolerance) << what;
    EXPECT_NEAR(got.max.x, expected.max.x, kTolerance) << what;
    EXPECT_NEAR(got.max.y, expected.max.y, kTolerance) << what;
}

// The visible 80 by 30 sets the shape. In a square of 200 the width is the limit and the height is
// 200 * 30 / 80 = 75; in 300 by 60 the height is the limit and the width is 160. The pivot stays
// at the origin, so a pivot of [1, 0.5] puts the area to its left. Without preserveAspect the
// whole rectangle is filled.
TEST_F(PaddingIgnoringImageTest, TheVisiblePartKeepsItsShapeAboutThePivot) {
    const struct {
        const char* rect;
        bool preserveAspect;
        Rect drawn;
    } cases[] = {
        {R"({"size": 200})", true, {{-100, -37.5f}, {100, 37.5f}}},
        {R"({"size": 200, "pivot": [0, 0]})", true, {{0, 0}, {200, 75}}},
        {R"({"size": [40, 300], "pivot": [0.5, 1]})", true, {{-20, -15}, {20, 0}}},
        {R"({"size": [300, 60], "pivot": [1, 0.5]})", true, {{-160, -30}, {0, 30}}},
        {R"({"size": 200})", false, {{-100, -100}, {100, 100}}},
    };
    for (const auto& [rect, preserveAspect, drawn] : cases) {
        ExpectNear(ImageIn(rect, preserveAspect)->GetDrawingDimensions(), drawn, rect);
    }
}

TEST_F(PaddingIgnoringImageTest, AsAMeshTheMarginsHangOutsideTheRectangle) {
    // 20 units on the left and 10 at the top leave 80 by 40, shown here at twice that.
    const Ref<PaddingIgnoringImage> image = ImageIn(R"({"size": [160, 80]})", false, {.left = 40, .top = 20});
    // The rectangle spans -80 to 80 and -40 to 40. At twice the size the left margin adds 40 and
    // the top one 20, which gives -120 and 60.
    ExpectNear(image->MeshRect(), {{-120, -40}, {80, 60}}, "mesh");
}

TEST_F(PaddingIgnoringImageTest, TheNativeSizeIsTheVisiblePartsAndStretchesNoMore) {
    const Ref<PaddingIgnoringImage> image = ImageIn(R"({"anchor": "fill"})", false);
    EXPECT_EQ(image->pixelsPerUnit(), 2);
    // A stretched anchor would tie the size to the parent, so both axes have to stop stretching
    // for the native size to hold.
    image->SetNativeSize();
    EXPECT_FALSE(image->rect().anchor().Stretches(0));
    EXPECT_FALSE(image->rect().anchor().Stretches(1));
    EXPECT_EQ(image->rect().size(), Vec2(80, 30));
    EXPECT_EQ(image->PreferredWidth(), 100) << "margins included, as a layout reads it";
    EXPECT_EQ(image->PreferredHeight(0), 50);

    // With no picture the scale falls back to 1 and the preferred width to 0, while SetNativeSize
    // leaves the rectangle alone.
    image->SetSprite({});
    EXPECT_EQ(image->pixelsPerUnit(), 1);
    EXPECT_EQ(image->PreferredWidth(), 0);
    image->SetNativeSize();
    EXPECT_EQ(image->rect().size(), Vec2(80, 30)) << "without a picture it keeps its size";
}

}  // namespace
}  // namespace qm
