/*
 * Books a won level, then plays its results. UpdateView saves the score, builds the gifts, shows a
 * cell for each and applies them, all before the show; OnView then starts Celebrate, which relies
 * on the stars, the gold cell and the score left by UpdateView. A video can pay the gold a second
 * time through ViewAd and DoubleGold.
 */
#include "battle/flow/results/win_popup.h"

#include "battle/flow/results/win_rewards.h"
#include "core/effects/gold_ef_achi.h"
#include "core/popups/ui_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/sound/play_default.h"
#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/prelude.h"
#include "live/ranks/leaderboard_manager.h"
#include "services/ads_analytics/ads/video_offer.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_steps.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr float kScoreSeconds = 3;
constexpr float kFirstStarDelay = 1;
constexpr float kStarInterval = 0.5f;
constexpr float kStarSoundDelay = 0.2f;
constexpr float kDoublingSeconds = 1.3f;
constexpr float kOtherAdSeconds = 0.5f;

constexpr float kBurstDelay = 0.2f;
constexpr int kBurstCoins = 8;
constexpr float kBurstSpread = 80;

constexpr int kLevelsBetweenRatings = 5;

}  // namespace

QM_REGISTER(WinPopup);

void WinPopup::Describe(Fields& fields) {
    ResultPopup::Describe(fields);
    fields.Require("leftStar", leftStar);
    fields.Require("middleStar", middleStar);
    fields.Require("rightStar", rightStar);
    fields.Require("newHighscoreIndicator", newHighscoreIndicator);
    fields.Require("nextButton", nextButton);
    fields.Require("x2GoldButton", x2GoldButton);
    fields.Require("x2GoldEff", x2GoldEff);
    fields.Require("goldPrefabFX", goldPrefabFX);
    fields.Require("firstWeapon", firstWeapon);
    fields.Add("rateDialog", rateDialog);
    fields.Operation("OnView", &WinPopup::OnView);
    fields.Operation("ViewAd", &WinPopup::ViewAd);
    fields.Operation("WatchOtherAds", &WinPopup::WatchOtherAds);
}

void WinPopup::UpdateView(const BattleResult& result, const MissionFlags& missionPassed, bool firstClear) {
    const int score = ToInt(result.score);
    SaveScore(score, missionPassed);
    ShowStage(score);
    stars = PlayerLevelData{.missionPassed = missionPassed}.StarsIn(selectedLevelDifficulty());
    // Levels count from zero: with 60 of them, index 58 still has a next level and 59 has none.
    nextButton->SetInteractable(selectedLevel() + 1 < Count(DataManager::Instance().gameLevels));

    const Gifts gifts = GetCurrentLevelGifts(result, firstClear, firstWeapon);
    SetUpItem(gifts);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::campaign, "mission_reward", 0, gifts);
    for (const Ref<Giftable>& gift : gifts) gift->Apply();
    // Comes after the gifts are chosen, because GetCurrentLevelGifts reads the `tutorialProgress`
    // that this call may change.
    ResumeTutorial();
}

void WinPopup::ResumeTutorial() {
    if (!isTutorial() || !TutorialManager::instance) return;
    if (tutorialProgress() == TutorialStep::kWonSecondLevel) {
        tutorialProgress.Set(TutorialStep::kLaunch);
        TutorialManager::instance->JustBeginTutorial();
    } else if (tutorialProgress() == TutorialStep::kFirstWin) {
        // The stored step stays as it is here; only the branch above moves it.
        TutorialManager::instance->JustBeginTutorial();
    }
}

void WinPopup::SaveScore(int score, const MissionFlags& missionPassed) {
    const int allStars = static_cast<int>(std::ranges::count(missionPassed, 1));
    newHighscore = UpdatePlayerLevelData(score, allStars, selectedLevel(), missionPassed);
    // Read after this win has been stored; an unchanged total is not reported again.
    if (const double total = PlayerTotalScore(); total != ScoreReported()) {
        LeaderboardManager::Instance()->ReportScoreNewVersion(LeaderboardType::Campaign, total);
    }
}

void WinPopup::SetUpItem(const Gifts& gifts) {
    for (const Ref<Giftable>& gift : gifts) {
        const Ref<DailyGiftItem> cell = AddReward(gift);
        // An empty `goldItem` marks the first gift, which GetCurrentLevelGifts always makes the
        // gold. Its amount is kept for doubling; another order would break the cast below or
        // double the wrong gift.
        if (!goldItem) {
            goldItem = cell;
            goldRealTake = gift.As<MoneyGift>()->reward.value;
            cell->itemImage->SetPicture(
                DataManager::Instance().currencySprites.at(GameCurrencyType::PurpleMedal));
        } else if (gift.As<BoxGift>()) {
            // AddReward has already drawn the box once; the cell and the gift are kept for
            // Celebrate to draw it again.
            boxItem = cell;
            boxGift = gift;
        }
    }
}

// ---- The show

// The first-clear gift and a promotion have their turns first, so that nothing covers the stars and the score,
// and the rating prompt waits until they have been shown.
Routine WinPopup::Celebrate() {
    const Ref<SceneController> scene = Scenes::Find<SceneController>();
    if (scene) co_await scene->WaitForTurn();
    // Not awaited, so the stars and the score run together. Three stars take 1 + 3 * 0.5 = 2.5
    // seconds, within the 3 of the score, so the highscore mark follows both.
    Run(RevealStars());
    if (boxItem) boxItem->UpdateView(boxGift, true);
    co_await RunUpScore(kScoreSeconds);
    newHighscoreIndicator->SetActive(newHighscore);
    if (scene) co_await scene->WaitForTurn();
    AskForRating();
}

Routine WinPopup::RevealStars() {
    co_await Seconds(kFirstStarDelay);
    Run(BurstCoins());
    // A lone star stands in the middle.
    const std::array order{stars == 1 ? middleStar : leftStar, middleStar, rightStar};
    // One star lights the middle, two the left and the middle, three all of them. `stars` must not
    // exceed the three entries.
    for (int i = 0; i < stars; ++i) {
        order.at(i)->SetActive(true);
        PlayEffectLater(SoundType::StarActive, kStarSoundDelay);
        co_await Seconds(kStarInterval);
    }
}

Routine WinPopup::BurstCoins() {
    co_await Seconds(kBurstDelay);
    PlayEffect(SoundType::MultiCoin);
    co_await goldPrefabFX->Burst(goldItem->node, kBurstCoins, kBurstSpread);
}

void WinPopup::AskForRating() {
    if (!rateDialog || ratePoint() != selectedLevel() || rateViewDaily() != 0) return;
    // Moved on before the dialog opens, so each point asks once: 2 leads to 10, then 15, then 20.
    ratePoint.Set(ratePoint() == 2 ? 10 : ratePoint() + kLevelsBetweenRatings);
    rateViewDaily.Add(1);
    rateDialog->Show();
}

// ---- Doubled gold

void WinPopup::ViewAd() {
    if (watchAds) return;
    // The button stays off until the video has ended, and for good if it has paid.
    x2GoldButton->SetInteractable(false);
    // Runs if the video did not pay, so the player may try again.
    const auto release = [this] { x2GoldButton->SetInteractable(true); };
    OfferVideo({.position = RewardedPositionType::WinStageScreen,
                .screen = "win_stage_screen",
                .levelIndex = selectedLevel(),
                .rewarded = {this, &WinPopup::DoubleGold},
                .unpaid = {this, release}});
}

void WinPopup::WatchOtherAds() {
    // For half a second of real time, ViewAd ignores presses.
    watchAds = true;
    After(RealSeconds(kOtherAdSeconds), [this] { watchAds = false; });
}

void WinPopup::DoubleGold() {
    // Paid before the count begins, so that leaving in the middle of it loses nothing.
    const Ref<MoneyGift> again = MoneyGift::Make(GameCurrencyType::Gold, goldRealTake);
    // UpdateView has paid this amount once already, so paying it again makes the double.
    again->Apply();
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::campaign, "mission_reward_x2", 0, {again});
    x2GoldEff->SetActive(false);
    Run(BurstCoins());
    // Multiplied as a double, since twice a large int could overflow; 300 counts up to 600.
    Run(RunUpNumber(goldItem->mainText, goldRealTake, 2.0 * goldRealTake, kDoublingSeconds));
}

}  // namespace qm
