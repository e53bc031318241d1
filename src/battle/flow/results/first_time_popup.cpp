/*
 * Shows a first-clear gift, grants it and can give it a second time. Show stores the gift that the
 * other methods use, so it has to come before Grant. ViewAd offers the video, and its reward leads
 * to GiveAgain, which opens the gift popup for the same gifts.
 */
#include "battle/flow/results/first_time_popup.h"

#include "core/popups/gift_popup.h"
#include "core/sound/play_default.h"
#include "core/widgets/daily_gift_item.h"
#include "data/player_prefs_manager.h"
#include "services/ads_analytics/ads/video_offer.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

constexpr float kOtherAdSeconds = 0.5f;

}  // namespace

QM_REGISTER(FirstTimePopup);

void FirstTimePopup::Describe(Fields& fields) {
    fields.Require("mainPanel", mainPanel);
    fields.Require("itemContainer", itemContainer);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("btn_x2Reward", btn_x2Reward);
    fields.Operation("ViewAd", &FirstTimePopup::ViewAd);
    fields.Operation("WatchOtherAds", &FirstTimePopup::WatchOtherAds);
}

void FirstTimePopup::Show(const FirstGift& aGift, Action aHideAction) {
    firstGift = aGift;
    mainPanel->Show();
    PlayEffect(SoundType::MultiCoin);
    // The box's device is generated before the items are made, so that they are built from the
    // finished gift.
    if (firstGift.boxGift) firstGift.boxGift->reward.GenerateGiftDevice();
    for (const Ref<Giftable>& gift : firstGift.All()) Instantiate(itemPrefab, itemContainer)->UpdateView(gift, true);
    aHideAction();
}

void FirstTimePopup::Grant() {
    for (const Ref<Giftable>& gift : firstGift.All()) gift->Apply();
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::campaign, "first_reward", 0, firstGift.All());
}

void FirstTimePopup::ViewAd() {
    // For half a second after WatchOtherAds, a press here is ignored.
    if (watchAds) return;
    btn_x2Reward->SetInteractable(false);
    const auto release = [this](OLV_ERROR_TYPE error) {
        // A video that ended unpaid frees the button for another try, unless none was available:
        // then it stays locked.
        btn_x2Reward->SetInteractable(error != OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE);
    };
    OfferVideo({.position = RewardedPositionType::FirstWinScreen,
                .screen = "first_win_screen",
                .levelIndex = PlayerPrefsManager::selectedLevel(),
                .rewarded = {this, &FirstTimePopup::GiveAgain},
                .unpaid = {this, release}});
}

void FirstTimePopup::WatchOtherAds() {
    watchAds = true;
    After(RealSeconds(kOtherAdSeconds), [this] { watchAds = false; });
}

void FirstTimePopup::GiveAgain() {
    // Hiding the button leaves nothing to press for another bonus.
    btn_x2Reward->node->SetActive(false);
    GiftPopup::Open(firstGift.All(), {.description = "Your bonus reward"});
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::campaign, "first_reward_x2", 0, firstGift.All());
}

}  // namespace qm
