// How a campaign battle is judged, and what its popups pay.

#include "battle/flow/campaign/battle_score.h"
#include "battle/flow/results/win_rewards.h"
#include "battle/player/pickups/currency_controller.h"
#include "data/rewards/gifts.h"
#include "engine/ui/text.h"
#include "play_scene_test.h"
#include "services/ads_analytics/ads/ads_controller.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using Results = PlaySceneTest;
using testing::IsEmpty;

// A loss, with a revive or without, is an end that the game expects, and no error.
std::vector<std::string> errorLines;
// The listener is a plain function, so the lines go to a variable that outlives each test; a test
// that listens clears it first.
void KeepErrorLines(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errorLines.emplace_back(line);
}

TEST_F(Results, StarsComeFromThisBattleAndEarlierOnesButNotToTheDead) {
    using enum StageMissionType;
    // At exactly 0.7 of the kills and 0.5 of the health a mission counts as met, while 0.49 fails.
    // The third call returns 2 because the kill star from the second is still in the flags. Level
    // 1 uses slots 3 to 5, and its unmet Target leaves slot 3 at 0.
    const SharedList<StageMission> missions{{Target, 0}, {KillPC, 0.7f}, {HPPC, 0.5f}};
    MissionFlags flags{};
    EXPECT_EQ(MarkMissions(flags, 1, missions, {.killRatio = 1, .healthRatio = 0, .bossKills = 1}), 0);
    EXPECT_EQ(MarkMissions(flags, 1, missions, {.killRatio = Ratio(7, 10), .healthRatio = 0.49f}), 1);
    EXPECT_EQ(MarkMissions(flags, 1, missions, {.healthRatio = 0.5f}), 2);
    EXPECT_EQ(flags, (MissionFlags{0, 0, 0, 0, 1, 1, 0, 0, 0}));
}

TEST_F(Results, LevelGoldGrowsWithTheLevelAndFallsToAThirdOnARepeat) {
    EXPECT_EQ(LevelGold(0, 0, true), 120);
    EXPECT_EQ(LevelGold(2, 100, true), 250);
    // The division drops the fraction: 250 / 3 gives 83. The item below then adds 20 percent to
    // the full 250.
    EXPECT_EQ(LevelGold(2, 100, false), 83);
    appliedPreItemGold.Set(20);
    EXPECT_EQ(LevelGold(2, 100, true), 300);
}

TEST_F(Results, EveryLevelCanDropABoxInEveryDifficulty) {
    appliedPreItemDrop.Set(99);
    for (int level = 0; level < Count(DataManager::Instance().firstGiftCard); ++level) {
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            EXPECT_TRUE(DrawCampaignBox(level, difficulty)) << level << " " << difficulty;
        }
    }
}

TEST_F(Results, ARepeatedWinOpensNoLevelAndItsDoubledGoldIsPaidAtOnce) {
    AdsController::Instance().InitAllAdsNetwork();
    playerMaxLevel.Set(3);
    UpdatePlayerLevelData(1, 1, 0, {1});
    Enter("MainPlay");
    battle()->EndGame(false);
    // A deadly hit after the win is declared must not turn it into a loss.
    plane()->Hit(kIntMax);
    Play("until node WinPanel\nuntil no node FirstTimePopup 0");
    EXPECT_EQ(playerMaxLevel(), 3);
    // Level 0 is worth 120, and a repeat pays a third of it.
    EXPECT_EQ(gold(), 40);
    // A skipped video pays nothing and leaves the button usable; the second one runs to its end
    // and pays another 40.
    Play("press X2GoldButton\npress SkipAd\nwait 10");
    EXPECT_EQ(gold(), 40);
    Play("press X2GoldButton\nuntil node SkipAd 2\nuntil no node SkipAd\nwait 0.2");
    EXPECT_EQ(gold(), 80);
}

TEST_F(Results, TheReviveOfferWaitsUnderPromptsAndThenRunsOut) {
    errorLines.clear();
    Log::SetListener(&KeepErrorLines);
    // One diamond short of the price of 10, so the button leads to a prompt, and the 10 s spent
    // there must not use up the offer.
    diamond.Set(9);
    appliedPreItemGold.Set(50);
    Enter("MainPlay");
    battle()->currencyController->currencyCollects = {{GameCurrencyType::Gold, 120},
                                                      {GameCurrencyType::Sock, 7}};
    plane()->Hit(kIntMax);
    Play("press PayForLife\nwait 10\nback\nwait 0.5\nuntil node RescuePanel 0");
    // No ad network has been started, so the video fails.
    Play("press WatchVideo\nwait 10\npress Ok\nuntil node RescuePanel 0\nuntil node LosePanel 12");
    EXPECT_EQ(diamond(), 9);
    // The 120 collected plus the item's 50 percent; the socks are not paid out on a loss.
    EXPECT_EQ(gold(), 180);
    EXPECT_EQ(Scenes::FindByName("LosePanel/GoldText")->Get<Text>()->text(), "180");
    EXPECT_EQ(sockPoint(), 0);
    EXPECT_THAT(errorLines, IsEmpty());
}

TEST_F(Results, ARevivedPlaneWinsIfTheLastWaveFellWithIt) {
    diamond.Set(10);
    Enter("MainPlay");
    plane()->Hit(kIntMax);
    // The end is reported while the plane is down, so the win has to wait for the revive.
    battle()->endSpawner = true;
    battle()->EndGame(false);
    Play("press PayForLife\nuntil node WinPanel");
    EXPECT_EQ(diamond(), 0);
}

TEST_F(Results, SurvivingWithoutAStarIsALossWithoutARevive) {
    // With no boss killed, a Target mission stays unmet, so this battle can earn no star. The
    // change is made before the scene loads.
    for (StageMission& mission : DataManager::Instance().CampaignLevel(0)->diffs.at(0).mission) {
        mission.type = StageMissionType::Target;
    }
    errorLines.clear();
    Log::SetListener(&KeepErrorLines);
    Enter("MainPlay");
    battle()->EndGame(false);
    Play("until node LoseText 3\nuntil node LosePanel 3");
    EXPECT_EQ(loseCount(), 1);
    EXPECT_THAT(errorLines, IsEmpty());
}

}  // namespace
}  // namespace qm
