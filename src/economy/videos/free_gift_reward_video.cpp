/*
 * Offers a rewarded video for gold and keeps its button, countdown and glow in step with the saved
 * state. A saved flag says that the next video is ready, and a saved count says how many were paid
 * today; IsReady needs the flag set and the count below the limit. ViewAd requests the video,
 * OnVideoPaid clears the flag and raises the count, and GiftVideoUpdate pays by that count and
 * restarts the timer. The timer redraws each second until the cooldown has passed, then sets the
 * flag and ends.
 */
#include "economy/videos/free_gift_reward_video.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/daily_gift_popup.h"
#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/videos/video_rules.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/ads/video_offer.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Long enough for the video to cover the screen, so that a second tap cannot reach the button.
constexpr double kTapLock = 2;

// Read afresh on each call, so a changed setting takes effect at the timer's next tick.
int Cooldown() {
    return DataManager::Instance().freeGiftVideoDeltaSec;
}

}  // namespace

QM_REGISTER(FreeGiftRewardVideo);

void FreeGiftRewardVideo::Describe(Fields& fields) {
    fields.Require("cooldownGiftText", cooldownGiftText);
    fields.Require("freeGiftBtn", freeGiftBtn);
    fields.Require("freeGiftFX", freeGiftFX);
    fields.Require("giftPopupPrefab", giftPopupPrefab);
    fields.Operation("ViewAd", &FreeGiftRewardVideo::ViewAd);
    fields.Operation("DisplayGiftRefresh", &FreeGiftRewardVideo::DisplayGiftRefresh);
}

void FreeGiftRewardVideo::OnEnable() {
    // The day's count is cleared only after the news of the day has gone round.
    RegisterListener(EventID::OnNewDay, this, [this] { After(NextFrame(), [this] { RestartTimer(); }); });
    RestartTimer();
}

void FreeGiftRewardVideo::OnDisable() {
    // Matches the registration in OnEnable, so that enabling again does not leave two listeners.
    RemoveListener(EventID::OnNewDay, this);
}

void FreeGiftRewardVideo::OnUpdate() {
    // The glow also depends on a video being available, which can change at any moment, so it is
    // checked every frame. While the gift is not ready this line leaves the glow alone;
    // DisplayGiftRefresh turns it off during a cooldown.
    if (IsReady()) freeGiftFX->SetActive(AdsController::Instance().IsRewardedVideoAvailable());
}

bool FreeGiftRewardVideo::IsReady() const {
    return Saved::freeGiftVideoRefresh() > 0 && Saved::videoAdsDailyReward() < kFreeGiftVideosPerDay;
}

void FreeGiftRewardVideo::RestartTimer() {
    // Stopping the old routine first keeps a single countdown alive, however often this is called.
    timer.Stop();
    timer = Run(CooldownTimer());
}

Routine FreeGiftRewardVideo::CooldownTimer() {
    for (;;) {
        DisplayGiftRefresh();
        if (Saved::freeGiftVideoRefresh() > 0) co_return;
        if (Saved::lastViewVideoGiftTime.SecondsSince() >= Cooldown()) {
            Saved::freeGiftVideoRefresh.Set(1);
            // Goes round once more without waiting, so the display is redrawn as ready before the
            // routine ends.
            continue;
        }
        co_await RealSeconds(1);
    }
}

void FreeGiftRewardVideo::DisplayGiftRefresh() {
    // At the day's limit the button and the countdown are hidden altogether, while the timer may
    // still run out the cooldown beneath.
    const bool dayUsedUp = Saved::videoAdsDailyReward() >= kFreeGiftVideosPerDay;
    freeGiftBtn->node->SetActive(!dayUsedUp);
    cooldownGiftText->node->SetActive(!dayUsedUp);
    if (Saved::freeGiftVideoRefresh() > 0) {
        freeGiftBtn->SetInteractable(true);
        cooldownGiftText->SetText("");
        return;
    }
    // Clamped so that a cooldown already over shows zero: with a cooldown of 300 seconds and 120
    // passed, 180 are left; with 310 passed, 0 rather than -10.
    const double left = std::max(0.0, Cooldown() - Saved::lastViewVideoGiftTime.SecondsSince());
    cooldownGiftText->SetText(ToShortTimeString(left));
    freeGiftBtn->SetInteractable(false);
    freeGiftFX->SetActive(false);
}

void FreeGiftRewardVideo::ViewAd() {
    // The request flag stays set until the video is paid or reported unpaid, which may be long
    // after the tap lock has ended.
    if (requestRunning || !IsReady()) return;
    requestRunning = true;
    timeViewAd = Clock::LocalNow();
    freeGiftBtn->SetInteractable(false);
    // Readiness is asked again when the lock ends; if the video was paid meanwhile, the cleared
    // flag keeps the button disabled.
    After(RealSeconds(kTapLock), [this] { freeGiftBtn->SetInteractable(IsReady()); });
    OfferVideo({.position = RewardedPositionType::MainMenuScreen,
                .screen = "main_menu_screen",
                .rewarded = {this, &FreeGiftRewardVideo::OnVideoPaid},
                .unpaid = {this, [this](OLV_ERROR_TYPE) { requestRunning = false; }}});
}

void FreeGiftRewardVideo::OnVideoPaid() {
    requestRunning = false;
    Saved::videoAdsViewTime.Set(Clock::LocalNow() - timeViewAd);
    Saved::freeGiftVideoRefresh.Set(0);
    // Counted before the payout, because GiftVideoUpdate takes its amount from this count: the
    // day's first video must find 1 there, not 0.
    Saved::videoAdsDailyReward.Add(1);
    GiftVideoUpdate();
}

void FreeGiftRewardVideo::GiftVideoUpdate() {
    // A count outside the day's range yields 0 gold, in which case no popup opens but the timer
    // still restarts.
    if (const int gold = FreeGiftVideoGold(Saved::videoAdsDailyReward()); gold > 0) {
        const Ref<MoneyGift> gift = MoneyGift::Make(GameCurrencyType::Gold, gold);
        Instantiate(giftPopupPrefab)->Show(gift);
        gift->Apply();
    }
    RestartTimer();
}

}  // namespace qm
