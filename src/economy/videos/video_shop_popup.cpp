/*
 * Runs four independent video slots, each with its own timer routine, and a chest that box videos
 * fill. A tap goes through ViewAd to the ad service, and OnVideoPaid records the view before it
 * pays, so that the restarted timer sees the new count and cooldown. Gold, gem and card slots pay
 * through PayOut; the box slot raises a saved counter instead, and CheckBoxCanOpen decides whether
 * its place shows the video button or the open button. UpdateView must be called to start the
 * timers, as OnEnable only registers for the new day.
 */
#include "economy/videos/video_shop_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/gift_popup.h"
#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/videos/video_rules.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/ads_analytics/ads/video_offer.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum ShopVideoType;

// Kept apart from the request flag: this lock lapses by time, the other when the request is
// settled.
constexpr double kTapLock = 0.5;

// The number of box videos that one chest costs.
int TimesToOpen() {
    return DataManager::Instance().boxVideoTimesToOpen;
}

// One fresh roll for the reward tables, which expect 0 to 99.
int Roll() {
    return Random::Int(0, kVideoRolls);
}

}  // namespace

QM_REGISTER(VideoShopPopup);

void VideoShopPopup::Describe(Fields& fields) {
    fields.Require("watchVideoButton", watchVideoButton);
    fields.Require("watchVideoTimesCount", watchVideoTimesCount);
    fields.Require("watchVideoTimeRefresh", watchVideoTimeRefresh);
    fields.Require("fxWatchButton", fxWatchButton);
    fields.Require("boxVideoWatchTime", boxVideoWatchTime);
    fields.Require("boxVideoCollectSlider", boxVideoCollectSlider);
    fields.Require("boxOpenButton", boxOpenButton);
    fields.Require("bigBoxReward", bigBoxReward);
    fields.Operation("UpdateView", &VideoShopPopup::UpdateView);
    fields.Operation("ViewAd", &VideoShopPopup::ViewAd);
    fields.Operation("OpenButton", &VideoShopPopup::OpenButton);
    fields.Operation("OnClickViewBoxReward", &VideoShopPopup::OnClickViewBoxReward);
}

// The day's counts are cleared only after the news of the day has gone round. A tap's lock that the popup
// was closed under ends with it.
void VideoShopPopup::OnEnable() {
    watchVideo = false;
    RegisterListener(EventID::OnNewDay, this, [this] { After(NextFrame(), [this] { UpdateView(); }); });
}

void VideoShopPopup::OnDisable() {
    // Without this, each reopening of the popup would add another listener.
    RemoveListener(EventID::OnNewDay, this);
}

void VideoShopPopup::UpdateView() {
    // All four are stopped, the box slot's included, because that one is not started again while a
    // chest is waiting and would otherwise write over the cleared labels.
    for (RoutineHandle& timer : timers) timer.Stop();
    StartTimer(GoldVideoShop);
    StartTimer(GemVideoShop);
    StartTimer(CardVideoShop);
    if (!CheckBoxCanOpen()) StartTimer(BoxVideoShop);
}

// ---- A slot's timer

void VideoShopPopup::StartTimer(ShopVideoType type) {
    // The slot's enum value is its place in the array, so the types must stay numbered from 0 to
    // 3.
    RoutineHandle& timer = timers.at(static_cast<size_t>(type));
    timer.Stop();
    timer = Run(VideoRefreshUpdate(type));
}

// Ready and Full both end the routine, since neither changes by waiting: a ready slot needs a
// video, and a full one needs the new day, whose event calls UpdateView.
Routine VideoShopPopup::VideoRefreshUpdate(ShopVideoType type) {
    for (;;) {
        switch (SlotState(type)) {
            case VideoSlotState::Full: ShowSlot(type, false, ""); co_return;
            case VideoSlotState::Ready: ShowSlot(type, true, ""); co_return;
            case VideoSlotState::Cooling:
                // What is left is the cooldown less the time passed: 600 seconds with 45 gone
                // shows 555.
                ShowSlot(type, false, ToFullTimeString(DeltaTimeReset(type) - SecondsSinceLastVideo(type)));
                break;
        }
        co_await RealSeconds(1);
    }
}

// Button and glow share one condition, and the count is read from the saved state on every call,
// so each timer tick refreshes it as well.
void VideoShopPopup::ShowSlot(ShopVideoType type, bool ready, const std::string& cooldown) {
    watchVideoButton.at(type)->SetInteractable(ready);
    fxWatchButton.at(type)->SetActive(ready);
    watchVideoTimeRefresh.at(type)->SetText(cooldown);
    watchVideoTimesCount.at(type)->SetText(
        Format("{0}/{1}", Saved::GetTimesWatchVideoShop(type), MaxTimeWatchVideo(type)));
}

// ---- The chest

bool VideoShopPopup::CheckBoxCanOpen() {
    // This counter runs across days and falls when a chest is opened, unlike the slot's daily
    // count.
    const int count = Saved::boxVideoShopWatchsTimeAllTime();
    boxVideoWatchTime->SetMaxValue(static_cast<float>(TimesToOpen()));
    boxVideoWatchTime->SetValue(static_cast<float>(count));
    boxVideoCollectSlider->SetText(Format("{0}/{1}", count, TimesToOpen()));
    const bool canOpen = count >= TimesToOpen();
    boxOpenButton->SetActive(canOpen);
    // The two buttons exclude each other, so no box video can be started from here while a chest
    // waits.
    watchVideoButton.at(BoxVideoShop)->node->SetActive(!canOpen);
    // While the chest waits to be opened the slot says nothing of videos, not even the caption of the day's
    // count; its timer writes them again after.
    if (const Ref<Node> today = watchVideoTimesCount.at(BoxVideoShop)->node->Parent()) today->SetActive(!canOpen);
    if (canOpen) {
        watchVideoTimeRefresh.at(BoxVideoShop)->SetText("");
        watchVideoTimesCount.at(BoxVideoShop)->SetText("");
        fxWatchButton.at(BoxVideoShop)->SetActive(false);
    }
    // Callers start the box slot's timer on false; on true they must leave it stopped, as the
    // timer would fill the labels emptied above.
    return canOpen;
}

void VideoShopPopup::OpenButton() {
    // The saved counter is checked again here, so a call without enough videos behind it changes
    // nothing.
    if (Saved::boxVideoShopWatchsTimeAllTime() < TimesToOpen()) return;
    // Subtracted rather than reset, so that surplus videos count towards the next chest: 12
    // watched at a price of 10 leaves 2.
    Saved::boxVideoShopWatchsTimeAllTime.Add(-TimesToOpen());
    // The chest gives what its preview showed, once; the next chest is a fresh one.
    const Gifts chest = std::exchange(previewedBoxReward, {});
    // A chest that was never previewed is opened straight from the configured reward.
    GiftPopup::Open(chest.empty() ? bigBoxReward : chest);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::shop_video, "free_chest", 0, bigBoxReward);
    boxOpenButton->SetActive(false);
    // Draws the bar anew from the reduced counter; the box slot's timer resumes unless the surplus
    // already pays for another chest.
    if (!CheckBoxCanOpen()) StartTimer(BoxVideoShop);
}

void VideoShopPopup::OnClickViewBoxReward() {
    // The first look starts from the configured reward; later looks start from what was shown
    // before. The popup's result is stored, while applyReward = false keeps the preview from
    // granting anything.
    if (previewedBoxReward.empty()) previewedBoxReward = bigBoxReward;
    previewedBoxReward = GiftPopup::Open(previewedBoxReward, {.title = Localize("videos_chest_title"),
                                                              .description = Localize("videos_chest_story"),
                                                              .applyReward = false})
                             ->shown;
}

// ---- Videos

void VideoShopPopup::ViewAd(ShopVideoType type) {
    // The slot's state is worked out afresh instead of trusting the button, which is redrawn by
    // the timer and may lag behind.
    if (watchVideo || requestRunning || SlotState(type) != VideoSlotState::Ready) return;
    // The box slot may be ready by its own limit and cooldown while a full chest waits; that chest
    // has to be opened first.
    if (type == BoxVideoShop && Saved::boxVideoShopWatchsTimeAllTime() >= TimesToOpen()) return;
    watchVideo = requestRunning = true;
    After(RealSeconds(kTapLock), [this] { watchVideo = false; });
    // The slot travels with its request, so that a tap elsewhere meanwhile cannot take its pay. The shop's
    // ad positions follow its slots.
    OfferVideo({.position = static_cast<RewardedPositionType>(
                    static_cast<int>(type) + static_cast<int>(RewardedPositionType::GoldVideoShop)),
                .screen = Format("video_shop_{0}", static_cast<int>(type)),
                .rewarded = {this, [this, type] { OnVideoPaid(type); }},
                .unpaid = {this, [this](OLV_ERROR_TYPE) { requestRunning = false; }}});
}

void VideoShopPopup::OnVideoPaid(ShopVideoType type) {
    requestRunning = false;
    // Both the count and the time are saved before anything is paid, because the timer started
    // further on reads them to choose between Full and Cooling.
    Saved::SetTimesWatchVideoShop(type);
    Saved::SetLastTimeWatchVideoShop(type);
    switch (type) {
        case GoldVideoShop:
            // The table gives thousands: a roll of 7 yields 4, paid as 4000 gold.
            return PayOut(type, MoneyGift::Make(GameCurrencyType::Gold, GetGoldReward(Roll()) * 1000),
                          "free_gold");
        case GemVideoShop:
            return PayOut(type, MoneyGift::Make(GameCurrencyType::Diamond, GetGemReward(Roll())), "free_gem");
        case CardVideoShop: {
            // Plane and number of cards come from separate rolls, so a rare plane does not affect
            // how many cards are given: 20 picks Destroyer, then 5 gives two of its cards.
            const GiftPlaneType plane = GetTypeCardReward(Roll());
            return PayOut(type, PlaneCardGift::Make(CardType::Unique, plane, GetCardValueReward(Roll())),
                          "free_card");
        }
        case BoxVideoShop:
            // Box videos open no gift popup; their pay is this one step on the bar. If it fills
            // the bar, the slot's timer stays off until OpenButton.
            Saved::boxVideoShopWatchsTimeAllTime.Add(1);
            if (!CheckBoxCanOpen()) StartTimer(BoxVideoShop);
            return;
    }
}

void VideoShopPopup::PayOut(ShopVideoType type, Ref<Giftable> gift, std::string_view item) {
    // The slot's old timer ended when it became ready, so it has to be started again to show the
    // new count and the cooldown.
    StartTimer(type);
    const Gifts gifts{gift};
    GiftPopup::Open(gifts);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::shop_video, item, 0, gifts);
}

}  // namespace qm
