/*
 * Runs a timed offer to revive and ends it through one of two stored callbacks. Show starts the
 * countdown, which calls GiveUp when it runs out; a watched video or a sufficient balance leads to
 * Revive instead. `watchAded` and `purchasing` mark a request in progress: they pause the
 * countdown through IsHeld and block another choice through CanRevive, until the answer clears
 * them.
 */
#include "battle/flow/results/rescue_popup.h"

#include "battle/flow/main_play_scene_controller.h"
#include "core/popups/ui_controller.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/wallet/player_wallet.h"
#include "services/ads_analytics/ads/video_offer.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr float kOfferSeconds = 5;
constexpr float kTooLateSeconds = 0.5f;

// The values of `videoAdsRespawn`. A plane that a video has brought back is weakened.
enum VideoRevive { kUnused, kJustUsed, kUsedEarlier };

}  // namespace

QM_REGISTER(RescuePopup);

void RescuePopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("sceneController", sceneController);
    fields.Require("timeText", timeText);
    fields.Require("timeRing", timeRing);
    fields.Require("watchVideo", watchVideo);
    fields.Require("gemCostText", gemCostText);
    fields.Operation("WatchAd", &RescuePopup::WatchAd);
    fields.Operation("PayForLife", &RescuePopup::PayForLife);
    fields.Operation("GiveUp", [this] {
        // Ignored while a video or a payment is pending, as its answer could still revive the
        // player.
        if (CanRevive()) GiveUp();
    });
    fields.Operation("OnVisionChange", [this](bool covered) { isInvisible = covered; });
}

void RescuePopup::Show(Action onPass, Action onSuccess) {
    pass = std::move(onPass);
    success = std::move(onSuccess);
    disable = false;
    // The video is offered only while none has been used; nothing in this class sets the value
    // back to `kUnused`.
    watchVideo->node->SetActive(videoAdsRespawn() == kUnused);
    watchVideo->SetInteractable(true);
    gemCostText->SetText(ToText(kPrice));
    panel->Show();
    countDown = Run(CountDown());
}

Routine RescuePopup::CountDown() {
    // Real time is subtracted, and nothing while held, so the offer resumes where it stopped. From
    // 5 down to 0.5 seconds a revival can be chosen; below that `disable` refuses it while the
    // last half second runs out.
    for (float time = kOfferSeconds; time > 0; time -= IsHeld() ? 0 : Time::RealDelta()) {
        timeText->SetText(ToText(time, "F0"));
        timeRing->SetFillAmount(time / kOfferSeconds);
        disable = time < kTooLateSeconds;
        watchVideo->SetInteractable(!disable);
        co_await NextFrame();
    }
    GiveUp();
}

bool RescuePopup::IsHeld() const {
    return purchasing || watchAded || isInvisible || sceneController->IsCovered();
}

void RescuePopup::GiveUp() {
    countDown.Stop();
    panel->Hide(pass);
}

void RescuePopup::Revive() {
    countDown.Stop();
    ++GameData::Current().countRevive;
    panel->Hide();
    success();
}

void RescuePopup::WatchAd() {
    if (!CanRevive()) return;
    watchAded = true;
    OfferVideo({.position = RewardedPositionType::RespawnPlaneScreen,
                .screen = "respawn_plane_screen",
                .levelIndex = selectedLevel(),
                .rewarded = {this, &RescuePopup::OnVideoWatched},
                .unpaid = {this, [this] { watchAded = false; }}});
}

void RescuePopup::OnVideoWatched() {
    watchAded = false;
    // Stored before Revive, so that `success` already finds the plane marked as brought back by a
    // video.
    videoAdsRespawn.Set(kJustUsed);
    Revive();
    GameAnalyticsI::LogEventRevive({ReviveType::WatchAds}, GameData::Current().countRevive, selectedLevel());
}

void RescuePopup::PayForLife() {
    if (!CanRevive()) return;
    purchasing = true;
    GameAnalyticsI::LogEventRevive({ReviveType::Currency, kPrice}, GameData::Current().countHit,
                                   selectedLevel());
    PlayerWallet::RequestBalance(GameCurrencyType::Diamond, kPrice, sceneController,
                                 {this, &RescuePopup::OnBalanceChecked}, false);
}

void RescuePopup::OnBalanceChecked(bool suffices) {
    // Cleared on either answer; if the balance falls short, the countdown goes on and the player
    // may choose again.
    purchasing = false;
    if (!suffices) return;
    SubtractMoney(GameCurrencyType::Diamond, kPrice);
    GameAnalyticsI::LogSpendVirtualCurrency(GameCurrencyType::Diamond, ToText(selectedLevel()), kPrice, 0,
                                            CategorizeName::respawn);
    // After a paid revival the plane no longer counts as just brought back by a video, yet the
    // video stays used up.
    if (videoAdsRespawn() == kJustUsed) videoAdsRespawn.Set(kUsedEarlier);
    Revive();
}

}  // namespace qm
