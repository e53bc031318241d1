#include "battle/flow/endless/endless_prepare_scene_controller.h"
#include "battle/flow/endless/endless_rules.h"
#include "battle/flow/endless/endless_scene_controller.h"
#include "battle/flow/game_controller.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "engine/render/first_pictures.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "shell/menu/menu_scene_controller.h"
#include "support/game_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

TEST(EndlessRules, CountPointsWavesAndRewards) {
    const struct {
        int phase, stageWaves, points, hudWave, waveReached;
    } runs[] = {{0, 13, 3, 4, 4}, {2, 9, 54, 23, 23}, {3, 3, 94, 31, 31}, {1, 45, 37, 20, 22}};
    for (const auto& run : runs) {
        EXPECT_EQ(Endless::Points(run.phase, run.stageWaves), run.points);
        EXPECT_EQ(Endless::HudWave(run.phase, run.stageWaves), run.hudWave);
        EXPECT_EQ(Endless::WaveReached(run.phase, run.stageWaves), run.waveReached);
    }
    const std::array<int, 3> days[] = {{29, 0, 0},  {30, 0, 1},  {150, 0, 3},
                                       {315, 1, 4}, {600, 0, 6}, {600, 1, 5}};
    for (const auto& [points, clears, rewards] : days)
        EXPECT_EQ(Endless::UnlockedRewards(points, clears), rewards) << points;
}

// Two runs that fell in the last phase gathered 520 points and unlocked a fifth reward, which a full clear
// afterwards must not lock again.
TEST(EndlessRules, AFullClearRaisesTheDayToItsMarkAndTakesNothingAway) {
    const std::array<int, 2> days[] = {{0, 315}, {290, 315}, {315, 315}, {520, 520}};
    for (const auto& [before, after] : days)
        EXPECT_EQ(Endless::DayPointsAfterFullClear(before), after) << before;
    EXPECT_EQ(Endless::UnlockedRewards(Endless::DayPointsAfterFullClear(520), 1), 5);
}

class EndlessRun : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        lastLogin.Set(Clock::LocalNow());  // Or the first daily reset would clear the day's record.
    }
    void TakeOff() {
        Scenes::LoadNow("Endless");
        Play("wait 6");
    }
    Player& plane() { return *GameController::Instance->playerController->player; }
    // A run that falls with some gold, up to its results, where a video may double the gold.
    void FallWithGold(int amount) {
        AdsController::Instance().InitAllAdsNetwork();
        TakeOff();
        GameController::Instance->currencyController->currencyCollects = {{GameCurrencyType::Gold, amount}};
        plane().Hit(plane().maxHealthPoint);
        Play("until node EndPanel 6\nwait 1");
    }
};

TEST_F(EndlessRun, ADeathBetweenPhasesEndsTheRun) {
    TakeOff();
    GameController::Instance->currentWave = 39;
    GameController::Instance->EndGame(false);
    Play("wait 1");
    plane().Hit(plane().maxHealthPoint);
    Play("until node EndPanel 6");
    EXPECT_EQ(endlessHighestPhase(), 2);
    EXPECT_EQ(endlessHighestPoint(), 17) << "the first phase's waves are not the second's";
}

TEST_F(EndlessRun, ATeleportRestoresTheScoreAndPaysOnlyForWhatIsFlown) {
    endlessSkill.Set({1, 0, 0});
    endlessHighestPhase.Set(4);
    endlessScoreHighestWave.Set(5000);
    TakeOff();
    EXPECT_EQ(plane().score(), 5000);
    Play("until text \"WAVE 31\" 10");
    plane().Hit(plane().maxHealthPoint);
    Play("until node EndPanel 6");
    EXPECT_EQ(endlessHighestPoint(), 4);
    EXPECT_EQ(endlessSkill().at(0), 0);
}

// The prepare screen's paid start, without the skill, is not lost to the skill's absence.
TEST_F(EndlessRun, APaidStartTeleportsAsTheSkillDoes) {
    endlessHighestPhase.Set(4);
    endlessScoreHighestWave.Set(5000);
    startFromHighScore.Set(true);
    TakeOff();
    EXPECT_EQ(plane().score(), 5000);
    Play("until text \"WAVE 31\" 10");
}

TEST_F(EndlessRun, AVideoPaysTheRunsGoldOnceMore) {
    FallWithGold(30);
    EXPECT_EQ(gold(), 30);
    Play("press X2GoldButton\npress SkipAd\nwait 1");
    EXPECT_EQ(gold(), 30);
    Play("press X2GoldButton\nuntil node SkipAd 2\nuntil no node SkipAd\nuntil no node X2GoldButton 1");
    EXPECT_EQ(gold(), 60);
}

// A video that cannot be shown, offline as well, is no video, and the button stays off.
TEST_F(EndlessRun, AVideoThatCannotShowLeavesTheDoubleGoldOff) {
    FallWithGold(30);
    Play("ads offline\npress X2GoldButton\nuntil node NoVideoPopup 2\npress NoVideoPopup/Ok");
    EXPECT_FALSE(Scenes::FindByName("X2GoldButton")->Get<Control>()->interactable());
    EXPECT_EQ(gold(), 30);
}

TEST_F(EndlessRun, SlowAFullClearKeepsAHigherDayTotal) {
    endlessHighestPoint.Set(400);
    Scenes::LoadNow("Endless");
    GameController::Instance->playerController->playerLevel = 179;
    Play("wait 3\nautopilot on");
    for (int second = 0; second < 2400 && endlessDone() == 0; ++second) {
        plane().maxHealthPoint = 100'000'000;
        plane().SetHealthPoint(plane().maxHealthPoint);
        Play("wait 1");
    }
    Play("until node EndPanel 10");
    EXPECT_EQ(endlessHighestWave(), 60);
    EXPECT_EQ(endlessHighestPoint(), 400);
    EXPECT_TRUE(endlessDoneFirst());
}

// The line-up before a run, as the menu opens it.
class EndlessLineUp : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        lastLogin.Set(Clock::LocalNow());
        Open();
    }
    void Open() {
        quickViewScreen.Set(QuickViewScreen::EndlessPrepare);
        Scenes::LoadNow("Menu");
        MenuSceneController::instance->pauseLoadScene = true;
        Play("wait 0.5");
    }
    static int Have(GameCurrencyType type) { return GetMoneyWithType(type); }
    static void Keep(GameCurrencyType type, int amount) {
        SubtractMoney(type, Have(type));
        AddMoney(type, amount);
    }
    static bool IsSelected(std::string_view slot) {
        return Scenes::FindByName(slot)->Get<EndlessTeamMember>()->isSelected();
    }
    static bool IsLeaving() { return MenuSceneController::instance->IsLeaving(); }
};

// The paid start is paid for only with the run that it starts: energy that refuses the run keeps the
// diamonds, as does a day without a higher phase to start at. The run is no play of the day's quest, as the
// menu's is.
TEST_F(EndlessLineUp, APaidStartIsPaidForOnlyWithTheRunThatItStarts) {
    Keep(GameCurrencyType::Diamond, 5);
    Keep(GameCurrencyType::Energy, 0);
    Play("tap SupportToggle\npress Launch\nuntil text \"NOT ENOUGH ENERGY!\" 1\nback\nwait 0.5");
    EXPECT_EQ(Have(GameCurrencyType::Diamond), 5) << "no run";
    EXPECT_FALSE(IsLeaving());

    Keep(GameCurrencyType::Energy, 20);
    Play("press Launch");
    ASSERT_TRUE(IsLeaving());
    EXPECT_EQ(Have(GameCurrencyType::Diamond), 5) << "no higher phase today";
    EXPECT_FALSE(startFromHighScore());

    endlessHighestPhase.Set(4);
    Open();
    Play("tap SupportToggle\npress Launch");
    ASSERT_TRUE(IsLeaving());
    EXPECT_EQ(Have(GameCurrencyType::Diamond), 0);
    EXPECT_EQ(Have(GameCurrencyType::Energy), 20 - 2 * DataManager::Instance().energyCostEndless);
    EXPECT_EQ(GetIntValue(ToString(DailyQuestCounter::DailyPlayEndless)), 0);
    EXPECT_TRUE(startFromHighScore());
}

TEST_F(EndlessLineUp, TheFourthSlotIsBoughtOnceForAHundredDiamonds) {
    Keep(GameCurrencyType::Diamond, 99);
    Play("press Member4\nuntil text \"NOT ENOUGH DIAMONDS\" 1\nback\nwait 0.5");
    EXPECT_TRUE(IsSelected("Member1"));
    EXPECT_FALSE(extraMember());

    Keep(GameCurrencyType::Diamond, 100);
    Play("press Member4");
    EXPECT_TRUE(IsSelected("Member4") && !IsSelected("Member1"));
    EXPECT_TRUE(extraMember());
    EXPECT_EQ(Have(GameCurrencyType::Diamond), 0);
    Play("press Member1\npress Member4");
    EXPECT_TRUE(IsSelected("Member4"));
    EXPECT_EQ(Have(GameCurrencyType::Diamond), 0) << "bought for good";
}

// A week's reward still owed comes before a fight, so that the fight's week cannot take its place.
TEST_F(EndlessLineUp, AWorldBossRewardStillOwedComesBeforeAFight) {
    constexpr IntKey owedRank{"world_boss_owed_rank"};
    owedRank.Set(57);
    ticketWorldBoss.Set(1);
    quickViewScreen.Set(QuickViewScreen::WorldBoss);
    Scenes::LoadNow("Menu");
    MenuSceneController::instance->pauseLoadScene = true;
    Play("wait 0.5\npress StartFight\nuntil node ClameButton 1");
    EXPECT_FALSE(IsLeaving());
    EXPECT_EQ(ticketWorldBoss(), 1);
    Play("press ClameButton\nwait 1\nback\nwait 0.5\nback\nwait 0.5\npress StartFight");
    EXPECT_EQ(owedRank(), 0);
    EXPECT_TRUE(IsLeaving());
    EXPECT_EQ(ticketWorldBoss(), 0);
}

using WorldBossFight = EndlessRun;

// The results book the fight as it stood when the plane fell: its shots still in the air land nowhere.
TEST_F(WorldBossFight, IsBookedAsTheScoreStoodAtTheFall) {
    Scenes::LoadNow("WorldBoss");
    Play("wait 25");
    const double scored = plane().score();
    plane().Hit(plane().maxHealthPoint);
    Play("until node EndPanel 10\nwait 4");
    EXPECT_GT(scored, 0);
    EXPECT_EQ(plane().score(), scored);
    EXPECT_EQ(worldBossScore(), scored);
    EXPECT_EQ(WorldBossWinCount(), 1);
    EXPECT_EQ(stoneWorldBoss(), 2);
}

// The clock counts down only through the last minute, and at exactly a minute it leaves its text alone.
TEST_F(WorldBossFight, TheClockKeepsItsTextAtAMinuteLeft) {
    DataManager::Instance().timeWarBoss = 60;
    Scenes::LoadNow("WorldBoss");
    const Ref<Text> clock = Scenes::FindByName("FightClock/Label")->Get<Text>();
    clock->SetText("--:--");
    ASSERT_TRUE(RunUntil([&] { return clock->text() != "--:--"; }, 40));
    EXPECT_EQ(clock->text(), "00:59");
}

// The fight names what it draws as it comes, so that the loading screen before its first visit has those
// sheets made: all of them, and no other.
TEST_F(WorldBossFight, NamesWhatItDrawsAsItComes) {
    const auto sheets = [](const std::vector<std::string>& labels) {
        return std::multiset<std::string>(labels.begin(), labels.end());
    };
    std::vector<std::string> named;
    for (const Picture& picture : FirstPictures::Of("WorldBoss")) {
        for (const auto& texture : picture.Textures()) named.push_back(texture->Label());
    }
    Play("draw 1");
    Scenes::LoadNow("WorldBoss");
    Play("wait 0.02");
    std::vector<std::string> drawn;
    for (const RenderDevice::Held& held : OffscreenTextures()) {
        if (held.label != "text") drawn.push_back(held.label);
    }
    EXPECT_EQ(sheets(drawn), sheets(named));
}

}  // namespace
}  // namespace qm
