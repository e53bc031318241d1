#include "core/widgets/padding_ignoring_image.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace qm {
namespace {

class PaddingIgnoringImageTest : public EngineTest {
protected:
    // A picture whose visible part is 80 by 30, inside margins of 10 on the left and at the bottom.
    Ref<PaddingIgnoringImage> ImageIn(std::string_view rect, bool preserveAspect) {
        const Vec2 size = Picture::Named("engine/fx/glow").size();
        EXPECT_GE(size.x, 90);
        EXPECT_GE(size.y, 40);
        const Ref<PaddingIgnoringImage> image = Spawn<PaddingIgnoringImage>(fmt::format(
            R"({{"base": "ui/Canvas", "children": {{"Image": {{"Rect": {}, "PaddingIgnoringImage": {{
            "sprite": "engine/fx/glow", "padding": [10, {}, {}, 10], "preserveAspect": {}}}}}}}}})",
            rect, size.y - 40, size.x - 90, preserveAspect));
        image->rect().size();
        return image;
    }
};

void ExpectNear(Rect got, Rect expected, std::string_view what) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(got.min.x, expected.min.x, kTolerance) << what;
    EXPECT_NEAR(got.min.y, expected.min.y, kTolerance) << what;
    EXPECT_NEAR(got.max.x, expected.max.x, kTolerance) << what;
    EXPECT_NEAR(got.max.y, expected.max.y, kTolerance) << what;
}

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
    const Ref<PaddingIgnoringImage> image = ImageIn(R"({"size": [160, 60]})", false);
    const Picture& picture = image->sprite;
    // At twice the visible part's size, the margins grow with it.
    ExpectNear(image->MeshRect(), {{-80 - 20, -30 - 20}, Vec2(-80 - 20, -30 - 20) + picture.size() * 2.0f},
               "mesh");
}

TEST_F(PaddingIgnoringImageTest, TheNativeSizeIsTheVisiblePartsAndStretchesNoMore) {
    const Ref<PaddingIgnoringImage> image = ImageIn(R"({"anchor": "fill"})", false);
    image->SetNativeSize();
    EXPECT_FALSE(image->rect().anchor().Stretches(0));
    EXPECT_FALSE(image->rect().anchor().Stretches(1));
    EXPECT_EQ(image->rect().size(), Vec2(80, 30));
    EXPECT_EQ(image->PreferredWidth(), image->sprite.size().x) << "margins included, as the layout reads it";
}

}  // namespace
}  // namespace qm
