/*
 * Checks the scrolling ground behind a battle: its speed, its two tiled copies, its colours and
 * its pictures. The fixture spawns one scroller, shows Ocean1 and runs a frame, so each test
 * starts from a ground already laid out. Tests then change the speed or the scenery, let frames
 * pass and read the result from the copies, which are children of the background controller's
 * node. The brightness test works on the image files themselves and needs no running scroller.
 */
#include "battle/enemies/movement/base_move.h"
#include "battle/flow/background/back_ground_controler.h"
#include "battle/flow/background/full_width_scroller.h"
#include "data/data_signals.h"
#include "data/stage/level_enviroment.h"
#include "engine/render/bitmap.h"
#include "engine/render/tiled_sprite.h"
#include "support/platform_test.h"

namespace qm {
namespace {

class BackgroundTest : public PlatformTest {
protected:
    void SetUp() override {
        scroller = Spawn<FullWidthScroller>(R"({"base": "backgrounds/Battle"})");
        Show(StageBackground::Ocean1);
        RunFrames();
    }

    void Show(StageBackground background) {
        scroller->ShowEnvironment(
            *Resources::Require<LevelEnviroment>("LevelEnvironments/" + ToString(background)));
    }
    Ref<Node> Copy(int index) const { return scroller->backgroundController->node->Child(index); }

    Ref<FullWidthScroller> scroller;
};

// The brightness of the middle pixel of a ground, from 0 to 255, as the eye weighs the colours.
float MedianBrightness(const Bitmap& ground) {
    std::vector<float> brightness;
    brightness.reserve(ground.pixels.size());
    for (const std::uint32_t pixel : ground.pixels) {
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; anything above that is
        // masked away. The weights add up to 1, so white gives 255.
        brightness.push_back(0.2126f * ((pixel >> 16) & 0xff) + 0.7152f * ((pixel >> 8) & 0xff) +
                             0.0722f * (pixel & 0xff));
    }
    const auto middle = brightness.begin() + static_cast<std::ptrdiff_t>(brightness.size() / 2);
    // This puts only the middle element in its sorted place, which is cheaper than a full sort.
    // The ground needs at least one pixel, and with an even number the upper of the two middle
    // values is taken.
    std::nth_element(brightness.begin(), middle, brightness.end());
    return *middle;
}

// The open sea of the first chapter sits near 65; pale ice, sand or fields above this would take the light
// from the white planes, their shots and the coins.
constexpr float kBrightestGround = 105;

TEST_F(BackgroundTest, EveryGroundStaysDarkerThanWhatFliesOverIt) {
    for (const StageBackground background : EnumValues<StageBackground>()) {
        const std::string name = ToString(background);
        EXPECT_LT(MedianBrightness(Bitmap::Load(Engine::AssetsDir() / "art/terrain" / (name + ".jpg"))),
                  kBrightestGround)
            << name;
    }
}

TEST_F(BackgroundTest, StopsHoldAndEveryOtherSpeedReturnsToTheScenes) {
    const float normal = scroller->scrollSpeed.y;
    scroller->StopScrollMap();
    // While the map is stopped, a change of speed must not set it moving again.
    scroller->ChangeSpeed(15);
    RunFrames();
    EXPECT_EQ(scroller->scrollSpeed.y, 0);

    scroller->FasterScrollMap(0.06f);
    RunFor(0.15);
    // The speed climbs evenly from 0: halfway to 0.06 after 0.15 s, and exactly there once 0.35 s
    // have passed.
    EXPECT_NEAR(scroller->scrollSpeed.y, 0.03f, 1e-3f);
    RunFor(0.2);
    EXPECT_EQ(scroller->scrollSpeed.y, 0.06f);

    scroller->ChangeSpeed(15);
    scroller->ContinueScrollMap();
    RunFrames();
    // Continuing brings back the speed the scene began with, not the 15 set just before.
    EXPECT_EQ(scroller->scrollSpeed.y, normal);
}

TEST_F(BackgroundTest, GroundUnitsKeepPaceWithTheGround) {
    const auto mover = Make<BaseMove>();
    scroller->backgroundController->tanksParentMove = mover;
    DataSignals::Instance().mapSpeedChanged.Emit(2);
    RunFrames(2);
    const float before = Copy(0)->Position().y;
    RunFor(1);
    EXPECT_FLOAT_EQ(mover->speed, 0.98f);
    // The ground's drop over one second is its speed, so it must equal the mover's, or tanks would
    // slide over the terrain.
    EXPECT_NEAR(before - Copy(0)->Position().y, mover->speed, 1e-3f);
}

TEST_F(BackgroundTest, TheCopiesCoverTheViewAtFullSpeedAndAfterAChangeOfScenery) {
    scroller->ChangeSpeed(15);
    for (int frame = 0; frame < 600; ++frame) {
        // The scenery changes in the middle of the run, so the checks below also cover the frames
        // in which the copies take on a new picture.
        if (frame == 200) Show(StageBackground::Lava2);
        RunFrames();
        const float height = Copy(0)->Scale().y, a = Copy(0)->Position().y, b = Copy(1)->Position().y;
        // The positions are centres, so copies no further apart than one height leave no gap: with
        // a height of 12, centres at -2 and 10 just touch. The next two checks make the pair reach
        // past the view's edges at -5 and 5.
        ASSERT_LE(std::abs(a - b), height + 1e-3f) << "a gap in frame " << frame;
        ASSERT_LE(std::min(a, b) - height / 2, -5);
        ASSERT_GE(std::max(a, b) + height / 2, 5);
    }
    // A change of scenery must reuse the two copies, not add more.
    EXPECT_EQ(scroller->backgroundController->node->ChildCount(), 2);
}

TEST_F(BackgroundTest, DarkeningGivesEachLayerItsOwnColourBack) {
    Show(StageBackground::Vocano1);
    RunFrames();
    const auto smoke = Copy(1)->Find("Drift")->Get<TiledSprite>();
    const Color own = smoke->color();
    scroller->BackGroundChangeColor(0.5f);
    EXPECT_EQ(Copy(1)->Get<TiledSprite>()->color().r, 0.5f);
    scroller->BackGroundChangeColor(1);
    // Full brightness has to give the smoke its own tint back, not plain white.
    EXPECT_EQ(smoke->color(), own);
}

TEST_F(BackgroundTest, EveryStageBackgroundHasAGroundOfItsOwn) {
    for (const StageBackground background : EnumValues<StageBackground>()) {
        Show(background);
        RunFrames();
        // The texture's name carries the background's name, so two stages sharing one ground would
        // fail here.
        EXPECT_EQ(scroller->texture().name(), "terrain/" + ToString(background) + "/tile");
        EXPECT_EQ(Copy(0)->Get<TiledSprite>()->picture(), scroller->texture());
    }
}

}  // namespace
}  // namespace qm
