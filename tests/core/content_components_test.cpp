/*
 * Tries small scene components in a running engine, mostly by spawning a node from JSON and
 * watching what it does to its children. Timed switches, a level health bar, an expanding grid, a
 * scroll strip and scene commands each get a test. Where an effect takes time, the test runs the
 * engine until it shows or a limit passes.
 */
#include "core/layout/scroll_helpers.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using ContentComponentsTest = PlatformTest;

// Each case is a node whose components should light its child "Lamp" at a given time.
TEST_F(ContentComponentsTest, SwitchesAndRelaysActOnTime) {
    // The j delimiter is needed because some cases contain a parenthesis followed by a quote,
    // which would end a plain raw string. The latch case counts down from 2 and gets one signal on
    // enabling and one on starting, so it lights at once.
    const std::pair<const char*, double> cases[] = {
        {R"j("ActiveSceneObject": {"time": 1, "targetObject": "Lamp"})j", 1},
        {R"j("EnableObject": {"delay": 0.5, "obj": "Lamp"})j", 0.5},
        {R"j("ObjectGroupControl": {"objects": ["Lamp"]}, "LifecycleEvents": {"StartedEvent": "UnhideAll(2)"})j",
         2},
        {R"j("DeActiveSceneObject": {"time": 1}, "LifecycleEvents": {"DisabledEvent": "Lamp.SetActive(true)"})j",
         1},
        {R"j("ProductionEnvironmentEvents": {"Events": {"true": "Lamp.SetActive"}})j", 0},
        {R"j("UIToggle": {"checkmark": "Lamp"}, "TriggerLatch": {"CountdownStart": 2, "OnConditionMet": "ToggleState"},
             "LifecycleEvents": {"EnabledEvent": "Signal", "StartedEvent": "Signal"})j",
         0},
        {R"j("layer": 9, "CircleCollider": {"radius": 1}, "ActiveCollider": {"collider": ".", "timeActive": 1},
             "Trigger2DEvents": {"ApplicableTags": ["Enemy"], "EnterEvent": "Lamp.SetActive(true)"})j",
         1},
    };
    // Stands at the origin for the last case, whose collider only comes on after 1 second and must
    // then report an overlap that was there all along.
    Spawn(R"({"tag": "Enemy", "layer": 8, "CircleCollider": {"radius": 1}})");
    for (const auto& [components, seconds] : cases) {
        const Ref<Node> lamp =
            Spawn(fmt::format(R"({{{}, "children": {{"Lamp": {{"active": false}}}}}})", components))
                ->Find("Lamp");
        // The clock starts once the node is spawned. The limit of 3 seconds leaves room for the
        // slowest case, which takes 2.
        const double start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return lamp->IsActiveSelf(); }, 3)) << components;
        EXPECT_NEAR(Time::Now() - start, seconds, 0.06) << components;
    }
}

TEST_F(ContentComponentsTest, AHealthBarStaysLevelOnASpinningUnit) {
    const Ref<Node> unit = Spawn(
        R"({"RotateObject": {"speed": 2, "changeRotate": true}, "children": {"Bar": {"HealthBar": {}}}})");
    RunFor(1);
    EXPECT_NEAR(unit->Rotation(), 270, 2);
    // DeltaAngle measures the short way round, so a reading just under 360 still counts as level.
    EXPECT_NEAR(DeltaAngle(unit->Find("Bar")->Rotation(), 0), 0, 0.01);
}

TEST_F(ContentComponentsTest, AGridsCellsExpandToItsColumnsInProportion) {
    const auto grid =
        Spawn<Grid>(R"({"base": "ui/Canvas", "children": {"Grid": {"base": "ui/Grid", "size": [700, 900],
        "columns": 3, "cell": [100, 50], "spacing": 20, "padding": 30, "AutoExpandGridLayoutGroup": {}}}})");
    for (Component* component : grid->node->Components()) Invoke(*component, "OnView");
    // The padding takes 60 and the two gaps 40 of the 700, which leaves 600, or 200 for each
    // column. The height grows by the same factor of 2, from 50 to 100.
    EXPECT_EQ(grid->cellSize(), Vec2(200, 100));
}

TEST_F(ContentComponentsTest, CentringOnAnItemMovesOnlyAcrossAndStopsAtTheEnds) {
    const Ref<Node> view = Spawn(R"({"base": "ui/Canvas", "children": {"Strip": {"base": "ui/Box",
        "ScrollView": {"content": "Content", "horizontal": true, "elastic": false}, "ScrollRectEnsureVisible": {},
        "children": {"Content": {"base": "ui/Box", "anchor": "bottom-left", "pivot": [0, 0], "size": [5400, 4000],
            "children": {"First": {"base": "ui/Box", "size": 10, "anchor": "bottom-left", "offset": [100, 100]},
                         "Middle": {"base": "ui/Box", "size": 10, "anchor": "bottom-left", "offset": [2700, 100]},
                         "Last": {"base": "ui/Box", "size": 10, "anchor": "bottom-left", "offset": [5300, 100]}}}}}}})")
                               ->Find("Strip");
    const Ref<ScrollView> scroll = view->Get<ScrollView>();
    // A height that none of the items would call for, so any movement up or down shows in the
    // check below.
    scroll->SetNormalizedPosition({0, 0.25f});
    // Middle lies at 2700, half of 5400, and so centres at 0.5 whatever the width of the view. The
    // other two lie 100 from an end, too near to be centred, so the position stops at 1 or 0.
    // First comes last, so that reaching 0 takes a real move.
    for (const auto& [item, across] : {std::pair{"Middle", 0.5f}, {"Last", 1.0f}, {"First", 0.0f}}) {
        view->Get<ScrollRectEnsureVisible>()->CenterToItem(view->Find(fmt::format("Content/{}", item)));
        EXPECT_NEAR(scroll->normalizedPosition().x, across, 0.01) << item;
        EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 0.001) << item;
    }
}

TEST_F(ContentComponentsTest, AnAddedSceneBecomesActiveAndCanUnloadItself) {
    Resources::Define("Commands", R"({"asset": "Engine"})");
    Resources::Define("scenes/Annex", R"({"children": {"Door": {}}})");
    Asset& commands = *Resources::Require<Asset>("Commands");

    Invoke(commands, "LoadSceneAdditive", Argument::Of(std::string("Annex")));
    // Loading takes time, and Door can only be found once the scene is in.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Annex"; }, 2));
    Invoke(commands, "UnloadCurrentScene", Argument::Of(Scenes::FindByName("Door")));
    EXPECT_TRUE(RunUntil([] { return !Scenes::IsLoaded("Annex"); }, 2));
}

}  // namespace
}  // namespace qm
