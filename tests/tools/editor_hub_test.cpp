// The hub of the level editor and its test flights.

#include "tools/editor/enemies/enemy_panel.h"
#include "data/game_data.h"
#include "battle/flow/background/full_width_scroller.h"
#include "data/stage/level_enviroment.h"
#include "battle/enemies/waves/dda_controller.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/player/pickups/power_up.h"
#include "battle/player/player.h"
#include "data/data_manager.h"
#include "tools/editor/adjustment/dda_controller_test.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_path.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "engine/ui/ui_rect.h"
#include "tools/editor_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

using EditorHub = EditorTest;

TEST_F(EditorHub, NamesEveryDifficultyAndSharesTablesWithANewOne) {
    hub->AddDifficulty();
    hub->AddDifficulty();
    // Past the three named difficulties the name comes from the position, counted from 1: index 3
    // is "Diff 4".
    EXPECT_THAT(hub->DifficultyDropdown->options(), ElementsAre("EASY", "NORMAL", "HARD", "Diff 4", "Diff 5"));

    StageDiff& added = Difficulty(4);
    EXPECT_TRUE(added.waves.empty());
    EXPECT_FALSE(Difficulty(2).waves.empty());
    // A copied record shares the last difficulty's missions.
    added.mission[0].value = 0.25f;
    // The change was made at index 4 and shows at index 2, so the missions are shared along both
    // additions, while the waves are not taken over.
    EXPECT_EQ(Difficulty(2).mission[0].value, 0.25f);
}

TEST_F(EditorHub, AddsASavedWaveAfterTheLastWithItsTimeAndFlags) {
    const int before = Count(hub->CurrentDifficulty().waves);
    StageWave& last = Wave(before - 1);
    last.checkKillAll = true;
    // This pointer lets the test show that the old last wave is still the same object afterwards,
    // not an equal copy.
    const std::shared_ptr<StageWave> lastWave = hub->CurrentDifficulty().waves[before - 1];
    hub->AddWaveFromSavedWaves();

    const StageDiff diff = hub->CurrentDifficulty();
    ASSERT_EQ(Count(diff.waves), before + 1);
    EXPECT_EQ(diff.waves[before - 1], lastWave);
    // The new wave has two sources: its time and flags come from the stage's last wave, its planes
    // from the first wave in the library.
    const StageWave& added = *diff.waves[before];
    EXPECT_EQ(added.time, last.time);
    EXPECT_EQ(added.warn, last.warn);
    EXPECT_TRUE(added.checkKillAll);
    const StageWave& saved = *hub->WaveDataSave->waveDataSaveItems[0].waveData;
    ASSERT_EQ(added.planes.size(), saved.planes.size());
    EXPECT_EQ(added.planes[1].offset, saved.planes[1].offset);
    // Equal planes in a different list: an edit to the added wave must not reach the library.
    EXPECT_NE(&added.planes.items(), &saved.planes.items());
}

TEST_F(EditorHub, EditsThroughTheCopyLandWhereTheyBelong) {
    StageDiff copy = hub->CurrentDifficulty();
    copy.background = StageBackground::Desert1;
    copy.waves[0]->time = 42;
    EXPECT_EQ(Difficulty(0).background, StageBackground::Meadow1) << "a field of the record needs writing back";
    EXPECT_EQ(Difficulty(0).waves[0]->time, 42) << "a wave is shared";

    hub->SelectBackground(static_cast<int>(StageBackground::Desert1));
    EXPECT_EQ(Difficulty(0).background, StageBackground::Desert1);
    hub->MissionValueFields[1]->SetText("0.9");
    hub->UpdateMissionValue(1);
    // The comparison is exact, so the text must be parsed to the very float that 0.9f is.
    EXPECT_EQ(Difficulty(0).mission[1].value, 0.9f);
}

TEST_F(EditorHub, ALoadGoesBackToTheFirstDifficultyAndItsGround) {
    // The ground is changed before the dropdown moves, so that choosing index 1 shows Desert1. The
    // assertion below then proves that the hub has left its first state and that the load has
    // something to undo.
    Difficulty(1).background = StageBackground::Desert1;
    hub->DifficultyDropdown->SetValue(1);
    const DataManager& data = DataManager::Instance();
    ASSERT_EQ(hub->Background->texture(), data.GetLevelEnvironment(StageBackground::Desert1)->background);
    const Ref<EnemyPanel> stats = Scenes::Find<EnemyPanel>(Search::IncludeInactive);
    // The rows are filled first; without them the check for an empty list after the load would
    // prove nothing.
    stats->Load();
    ASSERT_FALSE(stats->EnemyItems.empty());
    hub->LoadCampaignFile();
    EXPECT_EQ(hub->DifficultyIndex(), 0);
    EXPECT_EQ(hub->Background->texture(), data.GetLevelEnvironment(Difficulty(0).background)->background);
    EXPECT_TRUE(stats->EnemyItems.empty()) << "the stat rows of the old stage are cleared";
}

TEST_F(EditorHub, NonsenseInAFieldChangesNothing) {
    for (const char* text : {"abc", "1e", "nan", "inf", "3.5"}) {
        Type(*hub->StartTestWaveField, text);
        hub->StartTest();
        EXPECT_FALSE(hub->TestGenerateMap->IsRunning()) << text;
        EXPECT_EQ(GameData::Current().wave, 0) << text;
        // "3.5" is wrong only as a wave number, which must be whole. As a mission value it would
        // be accepted, so "x" takes its place here. The std::string makes the comparison one of
        // contents rather than of addresses.
        hub->MissionValueFields[1]->SetText(text == std::string("3.5") ? "x" : text);
        hub->UpdateMissionValue(1);
        EXPECT_EQ(Difficulty(0).mission[1].value, 0.7f) << text;
    }
}

TEST_F(EditorHub, AnEmptyLibraryOrAMissingDifficultyLeavesEverythingAsItWas) {
    hub->WaveDataSave->waveDataSaveItems.clear();
    hub->Refresh();
    const int waves = Count(hub->CurrentDifficulty().waves);
    hub->AddWaveFromSavedWaves();
    hub->StartTestSavedWave();
    EXPECT_EQ(Count(hub->CurrentDifficulty().waves), waves);
    EXPECT_FALSE(hub->TestGenerateMap->IsRunning());

    hub->EditingData->diffs.resize(2);
    // Two records are left, at 0 and 1, so index 2 has none behind it. Setting it without notice
    // puts the hub in that state directly, and each call below must then do nothing.
    hub->DifficultyDropdown->SetValueWithoutNotify(2);  // HARD, which this stage lacks
    hub->SelectBackground(3);
    hub->StartTest();
    hub->UpdateMissionValue(0);
    EXPECT_FALSE(hub->TestGenerateMap->IsRunning());
    // The last record that is left must not receive the background meant for the missing one.
    EXPECT_EQ(Difficulty(1).background, StageBackground::Meadow1);
}

TEST_F(EditorHub, ReleasesWavesOnTheStageClockFromTheChosenWave) {
    struct Case {
        float mapSpeed;
        // What a user would type: waves count from 1, and an empty field starts from the first.
        const char* startField;
        std::vector<std::pair<double, int>> releasedAt;  // seconds after the start, waves out by then
    };
    // The waves lie at 0, 5 and 12, and the expected times fit a clock in whole seconds that a
    // wave meets at its time divided by the speed. At speed 2 the second wave is due at 2.5 and
    // comes at 3, the third at 6. A start from wave 2 puts the clock at 5, undivided, so the third
    // comes after 7 s at speed 1 but after 1 s at speed 2.
    const Case cases[] = {
        {1, "", {{0.1, 1}, {4.9, 1}, {5.1, 2}, {11.9, 2}, {12.1, 3}}},
        {1, "2", {{0.1, 1}, {6.9, 1}, {7.1, 2}}},
        {2, "", {{0.1, 1}, {2.9, 1}, {3.1, 2}, {5.9, 2}, {6.1, 3}}},
        {2, "2", {{0.1, 1}, {0.9, 1}, {1.1, 2}}},
    };
    for (const Case& test : cases) {
        // The test of the case before may still be running, so it is stopped before its waves are
        // replaced.
        hub->StopTest();
        PlayerPrefsManager::mapSpeed.Set(test.mapSpeed);
        UseWaves({0, 5, 12});
        Type(*hub->StartTestWaveField, test.startField);
        hub->StartTest();
        double elapsed = 0;
        for (const auto& [at, released] : test.releasedAt) {
            // The times count from the start, so just the difference is run: 0.1, then 4.8, then
            // 0.2 s in the first case.
            RunFor(at - elapsed);
            elapsed = at;
            EXPECT_EQ(Released(), released) << test.mapSpeed << " from " << test.startField << " at " << at;
        }
    }
}

TEST_F(EditorHub, AWarningHoldsTheWaveAndEveryLaterOne) {
    UseWaves({0, 5, 12});
    Wave(1).warn = true;
    hub->StartTest();
    // The second wave is due at 5 s and its warning holds it for four more. At 5.5 s it is
    // announced but not out, at 9.5 s it is out, and at 15.8 s the third, due at 12 without the
    // warning, has still not come.
    RunFor(5.5);
    EXPECT_EQ(WaveShown(), "Wave 2");
    EXPECT_EQ(Released(), 1);
    EXPECT_TRUE(hub->TestGenerateMap->warnEnemy[0]->IsActive());
    RunFor(4);
    EXPECT_EQ(Released(), 2);
    EXPECT_FALSE(hub->TestGenerateMap->warnEnemy[0]->IsActive());
    RunFor(6.3);
    EXPECT_EQ(Released(), 2) << "the third wave comes four seconds late, at 16 s";
    bool ended = false;
    hub->OnSpawnerStop.Connect(hub, [&] { ended = true; });
    EXPECT_TRUE(RunUntil([&] { return ended; }, 10));
}

TEST_F(EditorHub, StartingAgainEndsTheOldTestAndAnEmptyOneEndsAtOnce) {
    UseWaves({0, 3, 6});
    hub->StartTest();
    RunFor(1);
    hub->StopTest();
    hub->StartTest();
    // By now 3.5 s have passed since the first start but 2.5 s since the second, and the second
    // wave is due at 3. A count of 1 therefore shows that the first routine is dead.
    RunFor(2.5);
    EXPECT_EQ(Released(), 1) << "the first test's routine would have released its second wave";

    int ended = 0;
    hub->OnSpawnerStop.Connect(hub, [&] { ++ended; });
    hub->StopTest();
    UseWaves({});
    hub->StartTest();
    RunFrames(2);
    // A running test was stopped by hand after the counter was connected, yet the count is 1: the
    // signal comes from the empty test, not from StopTest.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hub->TestGenerateMap->IsRunning());

    UseWaves({0});
    Wave(0).planes = std::vector<StageEnemy>();
    hub->StartTest();
    RunFrames(3);
    EXPECT_EQ(ended, 2) << "a last wave of nothing ends the test too";
}

// A wave flies as it was when it came: planes deleted from it meanwhile still come, and it ends after them.
TEST_F(EditorHub, PlanesDeletedWhileTheirWaveFliesStillCome) {
    UseWaves({0});
    for (const float time : {1.0f, 4.0f})
        Wave(0).planes.push_back({.ID = 0, .SetIndex = -1, .path = "P0", .time = time});
    bool ended = false;
    hub->OnSpawnerStop.Connect(hub, [&] { ended = true; });
    hub->StartTest();
    ASSERT_TRUE(RunUntil([&] { return Released() == 1; }, 10));
    const double released = Time::Now();
    // The list is emptied just as the wave is released, before the planes set for 1 s and 4 s into
    // it have come.
    Wave(0).planes.items().clear();
    ASSERT_TRUE(RunUntil([&] { return ended; }, 30));
    // The later plane comes 4 s into the wave, so a test that lasts longer than that has waited
    // for it. A wave that read the emptied list would have ended sooner.
    EXPECT_GT(Time::Now() - released, 4);
}

TEST_F(EditorHub, TheMapStripBringsEachWavesMarkToItsFootAsTheWaveComes) {
    UseWaves({0, 10, 20});
    hub->RedrawAll();
    RunFrames(1);
    ControllerBGTest& strip = *hub->ControllerBGTest;
    const Ref<UiRect> marks = strip.node->Find("Scroll/Strip")->Get<UiRect>();
    // A mark is placed relative to the strip, and it is the strip that moves, so the height at
    // which a mark appears is the sum of both positions.
    const auto markAt = [&](int wave) {
        return marks->anchoredPosition().y + marks->node->Find(Format("Mark{0}", wave))->Get<UiRect>()->anchoredPosition().y;
    };
    // The strip's height at rest serves as the line that a mark must reach when its wave comes.
    const float start = marks->anchoredPosition().y;
    Type(*hub->StartTestWaveField, "2");
    hub->StartTest();
    EXPECT_NEAR(markAt(2), start, 1) << "a test from the second wave shows it at once";
    // Waves 2 and 3 lie at 10 and 20 on the stage clock, so ten seconds carry the third mark to
    // the line.
    RunFor(10);
    EXPECT_NEAR(markAt(3), start, 3) << "and the third ten seconds later";
    hub->StopTest();
    const float stopped = marks->anchoredPosition().y;
    RunFor(1);
    EXPECT_EQ(marks->anchoredPosition().y, stopped);
}

TEST_F(EditorHub, ARestartKeepsTheEditsAndTestsFromTheTypedWave) {
    hub->DifficultyDropdown->SetValue(1);
    UseWaves({0, 2, 4, 6, 8, 10});
    Type(*hub->StartTestWaveField, "5");
    hub->ResetStart();
    RunFrames(3);
    // The restart brings up a new hub, so the fixture's reference must be looked up again before
    // it is used.
    hub = Scenes::Find<TestScene>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->DifficultyIndex(), 1);
    EXPECT_EQ(Count(hub->CurrentDifficulty().waves), 6) << "the stage is kept in memory";
    RunFor(0.2);
    EXPECT_EQ(hub->StartTestWaveField->text(), "5");
    // The fifth wave, at 8, comes at once and the sixth two seconds later, so after 0.2 s one wave
    // is out.
    EXPECT_EQ(Released(), 1);
    EXPECT_FALSE(GameData::Current().restart);
}

TEST_F(EditorHub, TheTestedPlaneFollowsADragAndStaysHalfAUnitInside) {
    const Ref<Player> plane = hub->ControllerPlayerTest->player;
    ASSERT_TRUE(plane);
    const Vec2 before = plane->node->Position();
    // The driver counts y downwards and the world counts it upwards: going from 700 to 650 on the
    // screen must raise the plane.
    Play("drag 250 700 300 650 0.5\nwait 0.2");
    EXPECT_GT(plane->node->Position().x, before.x);
    EXPECT_GT(plane->node->Position().y, before.y);
    // The drag ends almost in the top left corner, which would take the plane over the edge if
    // nothing held it back.
    Play("drag 480 880 2 10 0.5\nwait 0.2");
    const Vec2 at = plane->node->Position();
    const Rect view = Camera::Main()->WorldBounds();
    EXPECT_GE(at.x - view.min.x, 0.5f);
    EXPECT_GE(view.max.y - at.y, 0.5f);
    // The two bounds above would also hold for a plane that never moved; this shows that it did
    // travel to the left.
    EXPECT_LT(at.x, before.x - 1.5f);

    const Vec2 held = plane->node->Position();
    Play("drag 1200 500 1300 400 0.5\nwait 0.2");
    EXPECT_EQ(plane->node->Position(), held) << "a drag over the panels steers nothing";
}

TEST_F(EditorHub, TestsForTheClassThatTheAdjustmentPageShows) {
    // Without this flag nobody is adjusted, as the end of the test shows, so the stage must start
    // with it set.
    ASSERT_TRUE(hub->CurrentDifficulty().applyDDA);
    ASSERT_TRUE(DDAControllerTest::instance);
    const Ref<Dropdown> classes = DDAControllerTest::instance->node->Find("Top/Class/Control")->Get<Dropdown>();
    classes->SetValue(1);
    ASSERT_EQ(DDAControllerTest::instance->ClassSelection(), 1);
    hub->StartTest();
    EXPECT_EQ(GameData::UserClass(), 1) << "the spawners read the class that was set up";
    // The second class adjusts only the second wave of the stage.
    EXPECT_TRUE(DDAController::instance->CheckEnemySelected(1, 0));
    EXPECT_FALSE(DDAController::instance->CheckEnemySelected(0, 0));

    // Unticking "Adjust this difficulty" leaves nobody adjusted on the next test.
    hub->StopTest();
    // CurrentDifficulty hands out a copy, so the cleared flag has no effect until SetDifficulty
    // writes the record back.
    StageDiff diff = hub->CurrentDifficulty();
    diff.applyDDA = false;
    hub->SetDifficulty(diff);
    hub->StartTest();
    EXPECT_FALSE(DDAController::instance->CheckEnemySelected(1, 0));
}

TEST_F(EditorHub, AClassPastTheDifficultysTablesIsRefusedWithANote) {
    const Ref<Dropdown> classes = DDAControllerTest::instance->node->Find("Top/Class/Control")->Get<Dropdown>();
    classes->SetValue(1);
    StageDiff diff = hub->CurrentDifficulty();
    ASSERT_TRUE(diff.applyDDA);
    // One table is left, for class 0, so the page's selection of 1 now points past the end.
    diff.dDADatas = std::vector{diff.dDADatas[0]};  // The page still shows the second class.
    hub->SetDifficulty(diff);
    // The class starts at 0 so that the check below can tell whether the refused start stored the
    // page's 1 after all.
    GameData::UserClass.Set(0);
    hub->StartTest();
    RunFor(0.2);
    EXPECT_FALSE(hub->TestGenerateMap->IsRunning());
    EXPECT_EQ(GameData::UserClass(), 0);
    ASSERT_TRUE(hub->StatusTag->IsActive());
    EXPECT_EQ(hub->StatusTag->GetInChildren<Text>()->text(), Localize("editor_class_missing"));
    // With the 0.2 s above this makes 2.3 s, just past the time that the note stays up.
    RunFor(2.1);
    EXPECT_FALSE(hub->StatusTag->IsActive()) << "the note shows for two seconds";
}

TEST_F(EditorHub, ListsEveryPathThatTheStagesFly) {
    std::set<std::string> listed;
    for (const Ref<StagePath>& path : hub->Paths) listed.insert(path->node->name);
    // The order of the list matters as well as its contents, because the first path is what a new
    // plane gets.
    EXPECT_EQ(hub->Paths.front()->node->name, "Down") << "a new plane dives straight down";
    for (const char* stage : {"LevelData/Campaign/Campaign6", "LevelData/Campaign/Campaign27", "LevelData/Endless/Phase2"}) {
        const Ref<StageData> data = Resources::Require<StageData>(stage);
        for (const StageDiff& diff : data->diffs) {
            for (const std::shared_ptr<StageWave>& wave : diff.waves.items()) {
                for (const StageEnemy& plane : wave->planes) {
                    // A plane may have no path; one that is named must be in the list. The stage
                    // and the path are printed, since one failure among so many planes would be
                    // hard to find.
                    EXPECT_TRUE(plane.path.empty() || listed.contains(plane.path)) << stage << ": " << plane.path;
                }
            }
        }
    }
}

TEST_F(EditorHub, ARuleDropsItsPowerUpsInTurnAndThenNothing) {
    DropItems rule;
    rule.enemyID = {0, 1, 2, 3};
    rule.powerUp = {PowerUpType::Health, PowerUpType::Shield};
    StageDiff diff = hub->CurrentDifficulty();
    diff.dropItems = std::vector{rule};
    hub->SetDifficulty(diff);
    // The stage's one wave lies far off at 100, so its planes do not mix with the four that are
    // made by hand below.
    UseWaves({100});
    hub->StartTest();

    TestGenerateMap& map = *hub->TestGenerateMap;
    const Ref<EnemyAirplane> raider = DataManager::Instance().getEnemyById(0)->Get<EnemyAirplane>();
    std::vector<Ref<EnemyAirplane>> planes;
    for (int i = 0; i < 4; ++i) {
        planes.push_back(raider->GetPooledInstance<EnemyAirplane>({0, 3}));
        planes.back()->SetupAirplane(100, 1, 0);
        // Planes are numbered from 0 as they are set up, and the rule lists 0 to 3, so each of the
        // four is bound to rule 0.
        EXPECT_EQ(planes.back()->dropItemID, 0);
    }
    ASSERT_EQ(map.airplaneCanDropItem.size(), 4u);
    const auto kill = [&](int i) {
        // Cleared before each kill, so that a kill without a drop returns null and not the
        // power-up of the kill before.
        map.currentPowerUp = nullptr;
        map.OnEnemyKilled(planes[i]);
        RunFrames(2);
        return map.currentPowerUp;
    };
    // The rule has two power-ups for four planes. The first kill gives Health and leaves three
    // planes marked; the second gives Shield, which uses up the rule and takes the marks off the
    // last two. The third kill then drops nothing.
    EXPECT_TRUE(kill(0).As<HealthBuff>());
    EXPECT_EQ(map.airplaneCanDropItem.size(), 3u);
    EXPECT_TRUE(kill(1).As<ShieldActivate>());
    EXPECT_TRUE(map.airplaneCanDropItem.empty()) << "a used-up rule unmarks its other planes";
    EXPECT_FALSE(kill(2));
}

TEST(TestDrops, FindsTheFirstRuleThatBindsAnOrdinal) {
    const auto rule = [](std::vector<int> ids) {
        DropItems drop;
        drop.enemyID = ids;
        drop.powerUp = {PowerUpType::Health};
        return drop;
    };
    const std::vector<DropItems> rules{rule({-2, 10}), rule({3, 5}), rule({-1, 20, 22}), rule({}), rule({-1, 30}),
                                       rule({-2})};
    // A list that starts with -2 binds from its second number upwards: 10 and 25 go to rule 0, but
    // 9 does not. A plain list binds its members alone, so 3 and 5 go to rule 1 and 4 to none,
    // which is -1. Ordinal 25 shows an open end, since no list names it.
    const std::pair<int, int> expected[] = {{3, 1}, {5, 1}, {4, -1}, {10, 0}, {25, 0}, {0, -1}, {9, -1}};
    for (const auto& [ordinal, index] : expected) EXPECT_EQ(TestDrops::RuleFor(rules, ordinal), index) << ordinal;
    // Here {-1, 30} lacks the third number that {-1, 20, 22} has, and {-2} lacks its second, so 30
    // is not bound although one of the lists names it.
    EXPECT_EQ(TestDrops::RuleFor({rule({}), rule({-1, 30}), rule({-2})}, 30), -1) << "short lists bind nothing";
}

TEST(TestDrops, ARandomDropIsNeverTheHoleAndTwiceAsOftenABoost) {
    std::map<PowerUpType, int> drawn;
    for (int i = 0; i < 6000; ++i) ++drawn[TestDrops::Resolve(PowerUpType::Random)];
    EXPECT_EQ(drawn.count(PowerUpType::HoleItem), 0u);
    EXPECT_EQ(drawn.count(PowerUpType::Random), 0u);
    // Boost takes a third of the 6000 draws and Health a sixth, hence 2000 and 1000. The standard
    // deviations are about 37 and 29, so both tolerances are more than five of them wide and
    // chance alone will hardly ever fail the test.
    EXPECT_NEAR(drawn[PowerUpType::Boost], 2000, 200);
    EXPECT_NEAR(drawn[PowerUpType::Health], 1000, 150);
    // A kind that is already definite passes through unchanged.
    EXPECT_EQ(TestDrops::Resolve(PowerUpType::Shield), PowerUpType::Shield);
}

}  // namespace
}  // namespace qm
