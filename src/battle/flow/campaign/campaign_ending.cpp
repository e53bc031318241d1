// The end of a campaign battle: from the last shot to the popup with the results.
#include "battle/flow/campaign/battle_score.h"
#include "battle/flow/campaign/campaign_scene_controller.h"
#include "battle/flow/fight_art.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/results/first_time_popup.h"
#include "battle/flow/results/lose_popup.h"
#include "battle/flow/results/rescue_popup.h"
#include "battle/flow/results/win_popup.h"
#include "battle/player/pets/pet_skills.h"
#include "battle/player/pickups/currency_buff.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "core/popups/ui_controller.h"
#include "core/sound/play_default.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "services/ads_analytics/analytics/battle_reports.h"
#include "services/ads_analytics/analytics/game_analytics_v2.h"
#include "shell/tutorial/tutorial_steps.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

// In real seconds.
constexpr float kDeathSeconds = 1.5f;
constexpr float kLoseBannerSeconds = 1;
constexpr float kGatherSeconds = 4;
constexpr float kWinBannerSeconds = 2.5f;
constexpr float kFanfareDelay = 2;

// The step at which the menu's tutorial goes on after each of the first levels.
constexpr std::array kPassedCounters{DailyQuestCounter::DailyPassedEasyStage,
                                     DailyQuestCounter::DailyPassedNormalStage,
                                     DailyQuestCounter::DailyPassedHardStage};

// Nodes that carry the tag but no T are left out. The matches are gathered into a list of their
// own, so a caller can return them to their pools without disturbing the walk over the tag.
template <class T>
std::vector<Ref<T>> Tagged(std::string_view tag) {
    std::vector<Ref<T>> found;
    for (const Node* tagged : Scenes::WithTag(tag)) {
        if (const Ref<T> component = tagged->Get<T>()) found.push_back(component);
    }
    return found;
}

// Levels count from zero in the code and from one in the reports, so level 0 is logged as 1.
void LogStageEnd(int level, ResultState result, std::string_view completion) {
    GameAnalyticsV2::LogStageEnd(level + 1, "campaign", result, 0, "", completion, true);
}

// The two streaks exclude each other: a loss lengthens loseContinuous and clears winContinuous,
// and CountWin does the reverse. The pack rule gets a copy of the loss streak, so it is written
// after the Add.
void CountLoss(int level, int difficulty) {
    SetFailedStageX(level, difficulty);
    IncreasePlayerLevelLoseCount(level, difficulty);
    loseCount.Add(1);
    loseContinuous.Add(1);
    winContinuous.Set(0);
    SetIntValue(SecondRuleKey(SpecialPackCounter::DieContinously), loseContinuous());
}

void CountWin(int level, int difficulty) {
    for (const IntKey& counter : {winCount, campaignWinCount, winContinuous}) counter.Add(1);
    loseContinuous.Set(0);
    AddIntValue("ClearedMap", 1);
    AddIntValue(DailyQuestCounter::DailyClearMap, 1);
    if (level == dailyQuestStageRandom()) AddIntValue(DailyQuestCounter::DailyClearMapX, 1);
    AddIntValue(kPassedCounters.at(difficulty), 1);
    const bool isHard = difficulty == static_cast<int>(LevelDiff::Hard);
    // Levels are zero-based, so level + 1 is a multiple of kLevelsPerMapBoss at the last level of
    // each group. Only a win on Hard counts there.
    if (isHard && (level + 1) % kLevelsPerMapBoss == 0) SetClearMapBoss(level + 1);

    // Only a win at the furthest level moves progress on, and a replay of an earlier one stops
    // here. With playerMaxLevel at 4, winning level 4 makes it 5, and the pack rule below stores
    // that 5.
    if (level != playerMaxLevel()) return;
    playerMaxLevel.Add(1);
    SetplayerMaxLevelWithDifficult(difficulty);
    unlockNewLevel.Set(true);
    SetIntValue(FirstRuleKey(SpecialPackCounter::PassedStage), playerMaxLevel());
}

}  // namespace

void CampaignSceneController::FinishGame(bool canRevive) {
    PreloadSights(EndSights());
    if (const int step = TutorialBattleStep(level); isTutorial() && step >= 0) tutorialProgress.Set(step);
    // No stars means a loss, whether the player died or survived without earning one. Stars from
    // earlier battles count too, so a survivor who meets no mission this time still wins if the
    // difficulty already had a star.
    Run(CheckMissions() == 0 ? LoseGame(canRevive) : WinGame());
}

// Marks the met missions in the missionPassed member as well as returning the stars. It runs once
// when the battle ends and again before the results, which does no harm to the flags, as marking
// one twice changes nothing.
int CampaignSceneController::CheckMissions() {
    const GameController& battle = *gameController;
    return MarkMissions(missionPassed, difficulty, stage().mission,
                        {.kills = battle.killedCount,
                         .killRatio = battle.KillRatio(),
                         .healthRatio = battle.playerController->RemainPercentPlayerHP(),
                         .bossKills = battle.bossKillTotal});
}

// ---- A loss

Routine CampaignSceneController::LoseGame(bool canRevive) {
    // Both ends are expected: the plane was shot down (a revive may follow), or the waves ran out without a star.
    Log::Info("canRevive {}", canRevive);
    // Only a fall that may be revived freezes the battle at once; otherwise time runs on until the
    // banner has been shown. The waits below are in real seconds, so a scale of zero does not hold
    // them up.
    if (canRevive) Time::SetScale(0);
    co_await AwaitUnpaused();
    co_await RealSeconds(kDeathSeconds);
    gameController->playerController->OnGameFinish();
    // The offer takes over from here, so neither the banner nor the flight out is played. Time is
    // still stopped at this point.
    if (canRevive) co_return OfferRevive();

    loseText->SetActive(true);
    co_await RealSeconds(kLoseBannerSeconds);
    Time::SetScale(0);
    co_await FlyOut();
    loseText->SetActive(false);
    ShowResultsAfterAd(InterstitialPositionType::Lose);
}

void CampaignSceneController::OfferRevive() {
    const Action pass(this, [this] { ShowResultsAfterAd(InterstitialPositionType::Lose); });
    // An offer is counted when it is made, not when it is accepted. With revive at 2, the first
    // two falls bring up the rescue panel and the third goes straight to the results.
    if (revivedCount >= revive) return pass();
    ++revivedCount;
    rescuePanel->Show(pass, {gameController, &GameController::Continue});
}

void CampaignSceneController::ShowLosePanel() {
    // The loss is counted before the report below, which reads the level's loss count for this
    // difficulty afresh.
    CountLoss(level, difficulty);
    PlayBattleMusic();
    PlayJingle(SoundType::LoseSound);
    Guard("reporting a loss", [this] {
        BattleReports::Report(level, false, 0, LevelRecord(level).diffLoseCounts.at(difficulty));
        LogStageEnd(level, ResultState::lose, ToText(gameController->KillRatio()));
    });
    losePanel->Get<LosePopup>()->UpdateView(TotalWithBonuses());
    losePanel->Show();
}

// ---- A win

Routine CampaignSceneController::WinGame() {
    ReturnToPools({Constants::kTagEnemyBullet, Constants::kTagEnemyBulletHitable});
    // What is still in the air must not turn the win into a loss, after its gift has been paid.
    gameController->playerController->player->isActiveAirplane = false;
    LogStageEnd(level, ResultState::win, "");
    co_await AwaitUnpaused();
    Time::SetScale(1);
    // The pickups get this long before CollectLeftovers sweeps up the rest. The sweep comes ahead
    // of OnGameFinish and of the results, so its coins are in the total.
    co_await RealSeconds(kGatherSeconds);

    CollectLeftovers();
    gameController->playerController->OnGameFinish();
    winText->SetActive(true);
    PlayJingle(SoundType::WinSound, kFanfareDelay);
    co_await RealSeconds(kWinBannerSeconds);
    co_await FlyOut();
    winText->SetActive(false);
    GiveFirstClearGift();
    ShowResultsAfterAd(InterstitialPositionType::Win);
}

void CampaignSceneController::CollectLeftovers() {
    Node* plane = gameController->playerController->player->node;
    for (const Ref<PowerUp>& item : Tagged<PowerUp>(Constants::kTagItem)) {
        // Only gold that has not been collected yet is applied to the plane, so no coin is paid
        // twice. Every other kind of item goes back to its pool without effect.
        if (const Ref<GoldBuff> coin = item.As<GoldBuff>(); coin && !coin->isCollected()) coin->Apply(plane);
        item->ReturnToPool();
    }
}

// Must run before ShowWinPanel, which reads first_Reward. The question is put to the level's
// record and not to missionPassed, which already holds the marks of this battle.
void CampaignSceneController::GiveFirstClearGift() {
    const PlayerLevelData record = LevelRecord(level);
    first_Reward = record.IsFirstTime(difficulty);
    if (!first_Reward) return;
    GameAnalyticsI::LogFirstTimePass(level + 1, difficulty, record.diffLoseCounts.at(difficulty));
    firstTimePopup->Show(GetFirstGifts(level, difficulty));
}

void CampaignSceneController::ShowWinPanel() {
    Time::SetScale(1);
    PlayBattleMusic();
    CountWin(level, difficulty);
    winPanel->Get<WinPopup>()->UpdateView(TotalWithBonuses(), missionPassed, first_Reward);
    // The popup was filled and shown by GiveFirstClearGift; the gift itself is granted here, once
    // the win has been counted.
    if (first_Reward) firstTimePopup->Grant();
    winPanel->Show();
}

// ---- Either

void CampaignSceneController::ShowResultsAfterAd(InterstitialPositionType position) {
    ShowIntersialAdNew(position, [this] {
        // The outcome is worked out again from the missions, a frame after the continuation is
        // called. The position only tells the ad call where it stands and does not choose the
        // panel.
        After(NextFrame(), [this] { CheckMissions() == 0 ? ShowLosePanel() : ShowWinPanel(); });
    });
}

// Equipment and perk fractions are summed before they multiply, and do not compound. With 200
// gold, 0.25 from equipment and no perk, the player gets 1.25 * 200 = 250. A pet skill with no
// instance simply counts as no perk.
BattleResult CampaignSceneController::TotalWithBonuses() const {
    const PlayerController& pilot = *gameController->playerController;
    const bool goldPerk = Pet2Skill::instance && Pet2Skill::instance->isGoldBonus;
    const bool scorePerk = Pet5Skill::instance && Pet5Skill::instance->isScoreBonus;
    BattleResult result{pilot.player->score(), gameController->currencyController->currencyCollects};
    int& gold = result.currencyCollect[GameCurrencyType::Gold];
    gold = ToInt((1 + ResultBonus(pilot.playerIndex, IndexType::GoldRate, goldPerk)) * gold);
    result.score *= 1 + ResultBonus(pilot.playerIndex, IndexType::ScoreUp, scorePerk);
    return result;
}

}  // namespace qm
