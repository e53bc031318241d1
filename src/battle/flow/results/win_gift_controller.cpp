/*
 * Opens a gift chest once, then offers a random amount of currency for a watched video.
 * ReceiveGift starts Open, which plays the animation, counts the chest and shows the dialog;
 * hiding the dialog destroys the node, while the static callbacks carry on to the reward.
 */
#include "battle/flow/results/win_gift_controller.h"

#include "core/popups/gift_popup.h"
#include "core/popups/info_popup.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "services/ads_analytics/ads/video_offer.h"

namespace qm {
namespace {

constexpr float kOpeningSeconds = 1.5f;

}  // namespace

QM_REGISTER(WinGiftController);

void WinGiftController::Describe(Fields& fields) {
    fields.Add("animator", animator);
    fields.Operation("ReceiveGift", &WinGiftController::ReceiveGift);
}

void WinGiftController::ReceiveGift() {
    // Sets the flag and tests its old value in one step, so a second press starts nothing.
    if (!std::exchange(received, true)) Run(Open());
}

Routine WinGiftController::Open() {
    if (animator) {
        animator->SetTrigger(Constants::kAnimParamOpen);
        co_await Seconds(kOpeningSeconds);
    }
    // Counted before the dialog opens, so a chest whose video is declined counts too.
    PlayerPrefsManager::receivedWinGift.Add(1);
    InfoPopup::Open({.title = Localize("free_gift"),
                     .description = Localize("watch_ad_confirm"),
                     .customAction = {this, WatchAd},
                     .customButtonText = ToUpper(Localize("watch")),
                     .customButtonCallHide = true,
                     .onHideAction = {this, [this] { Destroy(node); }}});
}

void WinGiftController::WatchAd() {
    OfferVideo({.position = RewardedPositionType::WinGame,
                .rewarded = {WholeRun(), OnFinishVideoReward}});
}

void WinGiftController::OnFinishVideoReward() {
    const std::vector<WinGift>& rows = DataManager::Instance().winGifts;
    // Once the counter passes the table, the last row is used: with 5 rows, a count of 9 picks row
    // 4.
    const WinGift& row = rows.at(std::min(PlayerPrefsManager::receivedWinGift(), Count(rows) - 1));
    GiftPopup::Open({MoneyGift::Make(row.type, Random::Int(row.min, row.max + 1))});
}

}  // namespace qm
