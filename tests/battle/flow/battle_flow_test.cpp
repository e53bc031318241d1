// The wave clock, the drops and the event wave, in the real play scenes.

#include "../battlefield_test.h"
#include "battle/flow/event_wave.h"
#include "battle/flow/fight_art.h"
#include "battle/flow/hud/progress_button.h"
#include "battle/flow/init_pool.h"
#include "battle/player/pets/pet.h"
#include "battle/player/pickups/power_up.h"
#include "data/game_data.h"
#include "data/stage/boss_event_data.h"
#include "data/stage/level_enviroment.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/clock.h"
#include "play_scene_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using namespace PlayerPrefsManager;

// Start notes the time after the battle has begun, and SecondsToWave measures from that moment.
// Start therefore has to come first in each test.
class Waves : public PlaySceneTest {
protected:
    // Starts the waves under a plane that neither shoots nor can be hurt.
    void Start(std::string_view waves) {
        Resources::Define("scenes/Bare", R"({"base": "Battle/Scene"})");
        Enter("Bare");
        plane()->CeaseFire();
        plane()->isActiveAirplane = false;
        // The text is a comma-separated list of wave objects without the brackets. The doubled
        // braces are fmt's way of writing a single one.
        const StageDiff diff = BattlefieldTest::Script(fmt::format(R"({{"waves": [{}]}})", waves));
        battle()->StartGame(diff, *DataManager::Instance().GetLevelEnvironment(diff.background));
        startedAt = Time::Now();
    }
    double SecondsToWave(int number) {
        // A wave that never comes is recorded as a failure here, and the time waited is still
        // returned.
        EXPECT_TRUE(RunUntil([&] { return battle()->currentWave >= number; }));
        return Time::Now() - startedAt;
    }
    void KillAll() {
        for (const Ref<Airplane>& foe : BattlefieldTest::Foes()) foe->Hit(kIntMax);
    }
    // An enemy that is still on screen half a minute later.
    static std::string Lingering(int time, std::string_view flag = "stopMap") {
        // The flag names the wave field that is set to true, so one helper serves both the stopMap
        // and the checkKillAll tests.
        return fmt::format(
            R"({{"time": {}, "{}": true, "enemy": "MothRed", "path": "Down", "speed": 0.3, "offset": [2, -3], "gun": "off"}})",
            time, flag);
    }

    double startedAt = 0;
};

TEST_F(Waves, ComeAtTheirTimesDividedByTheMapSpeed) {
    Start(Lingering(3) + "," + Lingering(3) + "," + Lingering(20));
    EXPECT_NEAR(SecondsToWave(1), 3, 0.1);
    // Two waves with the same time start together, so the count is already at 2.
    EXPECT_EQ(battle()->currentWave, 2);
    mapSpeed.Set(2);
    // The whole time from the start is divided, 20 / 2 = 10. Halving only the 17 seconds still to
    // go would give 11.5.
    EXPECT_NEAR(SecondsToWave(3), 10, 0.3);
}

TEST_F(Waves, AnEarlyClearanceSkipsAhead) {
    Start(Lingering(0, "checkKillAll") + "," + Lingering(20));
    RunFor(4.5);
    KillAll();
    // The wave due at 20 starts at about 6, soon after the kill at 4.5.
    EXPECT_NEAR(SecondsToWave(2), 6, 0.3);
}

TEST_F(Waves, ALateClearanceHoldsTheNextWave) {
    Start(Lingering(0, "checkKillAll") + "," + Lingering(3));
    RunFor(8);
    KillAll();
    // The wave due at 3 is held back by the living enemy and follows about two seconds after the
    // kill at 8.
    EXPECT_NEAR(SecondsToWave(2), 10, 0.3);
}

TEST_F(Waves, ABossWaitsForAnEmptySkyAndItsDeathEndsTheBattle) {
    Start(Lingering(0) + R"(, {"time": 1, "enemy": "MineRed", "path": "Down", "speed": 9, "offset": [2, 0]},
                              {"time": 2, "warn": true, "formation": "Stormcrow", "hp": 10})");
    // The boss is not among the enemies counted: the total is the MothRed and the MineRed.
    EXPECT_EQ(battle()->enemyTotal, 2);
    RunFor(6);
    KillAll();
    // Due at 2, the boss is held until the sky is emptied at 6, and its warning comes on top of
    // that.
    EXPECT_NEAR(SecondsToWave(3), 11.4, 0.3);
    // Start silenced the plane, and the boss has to be shot down for the battle to end.
    plane()->Fire(false);
    ASSERT_TRUE(RunUntil([&] { return battle()->gameEnded(); }));
    EXPECT_EQ(battle()->bossKillTotal, 1);
    // Only the MothRed was killed. The fast mine had left the screen before KillAll.
    EXPECT_EQ(battle()->enemyKillTotal, 1);
}

using BattleRules = PlaySceneTest;

TEST_F(BattleRules, TheClassFallsBackToATableWithEntries) {
    const auto full = std::make_shared<DDAData>(DDAData{0, {std::make_shared<DDAWaveInfo>()}});
    const SharedList<std::shared_ptr<DDAData>> tables{full, full, std::make_shared<DDAData>(), full};
    // Index 2 holds a table without entries, so class 2 falls back to 1. Values outside the list
    // go to the nearest end: -1 to 0 and 9 to 3.
    for (const auto& [stored, used] : {std::pair(-1, 0), {1, 1}, {2, 1}, {9, 3}}) {
        EXPECT_EQ(UsableClass(stored, tables), used) << stored;
    }
}

TEST_F(BattleRules, AScriptedDropGoesByLossesHealthAndItsList) {
    using enum PowerUpType;
    const SharedList<DropItems> stage{DropItems{{-2, 5}, 1, 0.5f, {-1, 2, 4}, {Shield, Health}}};
    // The rule lists -1, 2 and 4, so 1 finds none even with losses and health that would fit.
    EXPECT_EQ(DropRules(stage, 1).RuleFor(5, 0.5f), DropRules::kNone);
    DropRules rules(stage, 2);
    // Both conditions have to hold: four losses are too few, health of 0.6 is too much, and 5 with
    // 0.5 meets the rule at index 0.
    EXPECT_THAT((std::array{rules.RuleFor(4, 0.5f), rules.RuleFor(5, 0.6f), rules.RuleFor(5, 0.5f)}),
                ElementsAre(DropRules::kNone, DropRules::kNone, 0));
    // Each call takes the next item of the rule's list, and an exhausted list gives None.
    EXPECT_THAT((std::array{rules.TakeNext(0), rules.TakeNext(0), rules.TakeNext(0)}),
                ElementsAre(Shield, Health, None));
}

TEST_F(BattleRules, ADropFallsWithinTheViewAsItIsWhenItFalls) {
    Enter("MainPlay");
    // A narrow output makes the view narrower too, so the drop at -2.6 starts outside it and has
    // to be moved to the left edge of the flight area.
    Screen::SetOutputSize({380, 1000});
    RunFrames();
    battle()->SpawnBonusItem({-2.6f, 2}, PowerUpType::Shield);
    ASSERT_TRUE(battle()->currentPowerUp);
    const float x = battle()->currentPowerUp->node->Position().x;
    EXPECT_FLOAT_EQ(x, PlayerController::FlightArea().min.x);
    EXPECT_GT(x, -2);
}

TEST_F(BattleRules, APoolHoldsWhatTheLargestWaveNeeds) {
    const StageStock stock(BattlefieldTest::Script(R"({"waves": [
        {"time": 1, "enemy": 0, "path": "Down", "count": 3, "gun": "off"},
        {"time": 2, "enemy": 0, "path": "Down", "count": 2, "gun": "needles"}]})"));
    // The waves' counts of 3 and 2 are not added up; the larger one decides. Only the second wave
    // has a gun that fires, hence one kind of bullet.
    EXPECT_EQ(stock.enemiesInDiff.at(0), 3);
    EXPECT_EQ(stock.bulletInDiff.size(), 1u);
}

// What the world boss's fight can show is found from its stage: its planes and the boss, the pickups they
// carry, and what those templates bring along, down to the shots and blasts of the boss's last form.
TEST_F(BattleRules, AFightFindsFromItsStageWhatItCanShow) {
    const StageDiff& stage = DataManager::Instance().worldBossStage.at(0)->diffs.at(0);
    const auto names = [](const std::vector<Ref<Node>>& templates) {
        std::vector<std::string> found;
        for (const Ref<Node>& reached : templates) found.push_back(reached->name);
        return found;
    };
    const std::vector<std::string> named = names(StageTemplates(stage));
    EXPECT_THAT(named, testing::IsSupersetOf({"GnatRed", "MothRed", "Worldeater", "Upgrade", "Shield"}));
    // Health is not among what this stage can drop, so the search must not simply return every
    // pickup there is.
    EXPECT_THAT(named, testing::Not(testing::Contains("Health")));
    const std::vector<std::string> reached = names(TemplatesReachedFrom(StageTemplates(stage)));
    EXPECT_THAT(reached, testing::IsSupersetOf({"Worldeater", "OrbEmber", "ExplosionBoss", "ExplosionSmall"}));
}

TEST_F(BattleRules, TheEventWaveComesToAllButTheEndlessRunAndTheWorldBossAndWithinItsLimits) {
    // A show rate of 0 takes chance out of the test, so only the count of battles without the
    // event can bring it. Equal start and end times fix its moment at 30.
    Resources::Define("LevelData/SpecialEvent/Visit", R"({"asset": "BossEventData", "bossEventWave": {
        "bossShowRate": 0, "stageMustShow": 2, "maxBossPerDay": 1, "startRandTime": 30, "endRandTime": 30}})");
    DataManager::Instance().bossEventWave = {"Visit"};
    GameData::Current().endEvent = Clock::LocalNow() + 1e9;
    const StageDiff stage = BattlefieldTest::Script(R"({"waves": [
        {"time": 10, "enemy": 0, "path": "Down"}, {"time": 30, "enemy": 0, "path": "Down"}]})");
    const auto times = [&] {
        std::vector<float> found;
        for (const auto& wave : MixDataEvent(stage).waves.Clone()) found.push_back(wave->time);
        return found;
    };

    for (const char* scene : {"Endless", "WorldBoss"}) {
        Enter(scene);
        EXPECT_THAT(times(), ElementsAre(10, 30)) << scene;
        // These two modes must leave the counter alone as well as the waves.
        EXPECT_EQ(canPlayWithoutEvent(), 0) << scene;
    }
    // A try-out's own stage is the first battle without it.
    Enter("TryOut");
    EXPECT_EQ(canPlayWithoutEvent(), 1);
    // This call is the second battle and reaches stageMustShow. The event's wave is placed ahead
    // of the stage's own wave at 30, although its time is slightly later.
    EXPECT_THAT(times(), ElementsAre(10, 30.05f, 30));
    // The day's limit of one is used up, so the stage stays as it is, and the counter does not
    // start to climb again.
    EXPECT_THAT(times(), ElementsAre(10, 30));
    EXPECT_EQ(canPlayWithoutEvent(), 0);
}

TEST_F(BattleRules, TheEventWaveComesForCertainToARunOfBattlesStoredPastItsMark) {
    // The limit of 9 a day leaves room for all three rounds below, so only the stored count is
    // under test.
    Resources::Define("LevelData/SpecialEvent/Visit", R"({"asset": "BossEventData", "bossEventWave": {
        "bossShowRate": 0, "stageMustShow": 2, "maxBossPerDay": 9, "startRandTime": 30, "endRandTime": 30}})");
    DataManager::Instance().bossEventWave = {"Visit"};
    GameData::Current().endEvent = Clock::LocalNow() + 1e9;
    const StageDiff stage = BattlefieldTest::Script(R"({"waves": [{"time": 10, "enemy": 0, "path": "Down"}]})");
    Enter("MainPlay");
    // As a cloud copy or a damaged file may hold it: past the mark, or at the end of the range.
    for (const int stored : {2, 7, kIntMax}) {
        canPlayWithoutEvent.Set(stored);
        // Two waves are the stage's own and the event's. At kIntMax the count has no room for one
        // more, so the mark must be recognised without adding to it first.
        EXPECT_EQ(MixDataEvent(stage).waves.Clone().size(), 2u) << stored;
        EXPECT_EQ(canPlayWithoutEvent(), 0) << stored;
    }
}

TEST_F(BattleRules, ATestFlightCountsForNothingAndLeadsBackToItsPlane) {
    GameData::Current().countHit = 7;
    viewedPlane.Set(3);
    Enter("TryOut");
    EXPECT_EQ(GameData::Current().countHit, 0);
    EXPECT_EQ(plane()->planeLevel, 62);
    // A kill reported during the test flight must not reach KilledTotal, which is read at the end.
    battle()->OnEnemyKilled(nullptr);
    // The first back pauses and the second resumes, so time has to run at its normal rate again.
    Play("back\nwait 0.5\nback\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 1);
    Play("press PauseButton\npress CustomButton\nuntil scene Menu");
    EXPECT_EQ(viewedPlane(), 3);
    EXPECT_EQ(GetIntValue("KilledTotal"), 0);
}

TEST_F(BattleRules, TheTrainingFlightTeachesSteeringPetsAndTheSkillSlow) {
    Scenes::LoadNow("Tutorial");
    Play("press TakeOff\nwait 5");
    // Five seconds after take-off no waves have been set up yet; the lesson in steering comes
    // first.
    EXPECT_EQ(battle()->spawnerTotal, 0);
    Play("autopilot on\nuntil node PetMoveTutorial 20\nwait 1.5");
    // Drawn over the hint while it introduces them, and among the planes once they fight.
    ASSERT_EQ(plane()->pets.size(), 2u);
    EXPECT_EQ(plane()->pets[0]->renderer->sortingLayer(), SortingLayer::UI);
    Play("until no node PetMoveTutorial 5");
    EXPECT_EQ(plane()->pets[1]->renderer->sortingLayer(), SortingLayer::Player);
    EXPECT_TRUE(plane()->isFiring());
    Play("autopilot off\nuntil node UseSkillTutorial 30");
    // Time stands still at the skill hint, and only pressing the button lets the flight go on.
    EXPECT_EQ(Time::Scale(), 0);
    Play("press SkillButton\nautopilot on\nuntil scene Menu 120");
    EXPECT_NE(firstRun(), TimeKey::kNever);
    EXPECT_EQ(GetIntValue("KilledTotal"), 0);
}

// Cool-downs on one button run side by side: the shorter frees it, and a reset ends only the last one.
TEST_F(BattleRules, ASkillButtonsCoolDownsRunSideBySide) {
    const Ref<ProgressButton> button = Spawn<ProgressButton>(R"({
        "ProgressButton": {"image": "Icon", "maskImage": "Mask"},
        "children": {"Icon": {"Image": {}}, "Mask": {"Image": {}}}})");
    // After 1.2 s the cool-down of 1 has freed the button, although the one of 5 is still running.
    button->ActiveAfter(5);
    button->ActiveAfter(1);
    RunFor(1.2);
    EXPECT_TRUE(button->interactable());
    button->ActiveAfter(3);
    button->ResetSkill();
    EXPECT_TRUE(button->interactable());
    button->SetInteractable(false);
    // The button was switched off by hand at about 1.2 s. Four more seconds lead past the end of
    // the first cool-down at 5, which switches it on again.
    RunFor(4);
    EXPECT_TRUE(button->interactable()) << "the first cool-down ran on to its end";
}

}  // namespace
}  // namespace qm
