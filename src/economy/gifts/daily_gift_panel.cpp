/*
 * Draws the login calendar, takes the tap that claims a gift, and keeps the marker that says one
 * is waiting. LoginCalendar decides whether a day can be claimed and does the granting; the panel
 * only draws the saved state and presents the gift. A successful claim posts an event, which the
 * open panel and the marker both listen for.
 */
#include "economy/gifts/daily_gift_panel.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/daily_gift_popup.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/gifts/login_calendar.h"
#include "engine/ui/scroll_view.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_steps.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kNoDay = 100;  // A cell that only shows a gift.

const std::vector<Ref<Giftable>>& DailyGifts() {
    return DataManager::Instance().dailyGifts;
}

}  // namespace

QM_REGISTER(DailyGiftPanel);
QM_REGISTER(DailyGiftController);

void DailyGiftPanel::Describe(Fields& fields) {
    fields.Require("itemList", itemList);
    fields.Require("itemPrefab", itemPrefab);
    fields.Add("scrollRect", scrollRect);
    fields.Operation("OnView", &DailyGiftPanel::OnView);
    fields.Operation("SnapToNextGift", &DailyGiftPanel::SnapToNextGift);
}

void DailyGiftPanel::OnCreate() {
    Instance = this;
    for (int day = 0; day < Count(DailyGifts()); ++day) {
        const Ref<DailyGiftItem> cell = Instantiate(itemPrefab, itemList);
        cell->node->name = "Day" + std::to_string(day + 1);
        cell->UpdateView(day, DailyGifts()[day], false);
        cell->buttonComponent->onClick.Connect(this, [this, cell] { ReceiveReward(cell); });
        if (day == 0) TutorialManager::Place(TutorialStep::kDailyGiftCell, cell->buttonComponent);
        items.push_back(cell);
    }
}

// A new day, or a claim elsewhere, redraws the calendar that is open.
void DailyGiftPanel::OnEnable() {
    for (const EventID event : {EventID::OnPlayerDailyRewardArchieved, EventID::OnPlayerDailyRewardReceived})
        RegisterListener(event, this, &DailyGiftPanel::OnView);
    OnView();
}

void DailyGiftPanel::OnDisable() {
    RemoveListener(EventID::OnPlayerDailyRewardArchieved, this);
    RemoveListener(EventID::OnPlayerDailyRewardReceived, this);
}

void DailyGiftPanel::OnDestroy() {
    // The pointer is cleared only by the panel that holds it, so a panel that goes late does not
    // wipe out one created after it.
    if (Instance == this) Instance = nullptr;
}

void DailyGiftPanel::OnView() {
    // OnCreate made one cell for each gift, so an index fits both lists as long as the gift table
    // keeps its length.
    for (int day = 0; day < Count(items); ++day) items[day]->UpdateView(day, DailyGifts()[day], false);
    SnapToNextGift();
}

void DailyGiftPanel::SnapToNextGift() {
    if (!scrollRect || items.empty()) return;
    // The number of gifts received is also the zero-based index of the next one: after 3 claims it
    // is 3, the cell of day 4. Once all of 7 are claimed, the clamp keeps it at 6, the last cell.
    const int next = std::clamp(Saved::receivedLoginReward(), 0, Count(items) - 1);
    scrollRect->ScrollToTop();
    scrollRect->JumpTo(items[next]->node);
}

void DailyGiftPanel::ReceiveReward(Ref<DailyGiftItem> cell) {
    const int day = cell->buttonIndex;
    // This has to come before the lookup, since at() throws on an index past the end of the list.
    if (day == kNoDay) return;
    const Ref<Giftable> gift = DailyGifts().at(day);
    // The popup opens the box on what it will grant.
    if (const Ref<BoxGift> box = gift.As<BoxGift>()) box->reward.GenerateGiftDevice();
    if (!LoginCalendar::IsClaimable(day)) return;

    GameAnalyticsI::LogGiftAble(SourceCurrencyName::daily_gift, "day_" + std::to_string(day), 0, {gift});
    SnapToNextGift();
    const Ref<DailyGiftPopup> popup = DailyGiftPopup::Create();
    popup->Show(day, gift, {this, [this, cell] { Collect(cell); }});
    TutorialManager::Place(TutorialStep::kDailyGiftClaim, popup->customButton);
    Collect(cell);
}

void DailyGiftPanel::Collect(Ref<DailyGiftItem> cell) {
    cell->SetHighlight(false);
    if (cell->gemFX) cell->gemFX->SetActive(false);
    // Claim tests the day again, so a call that it refuses leaves the cell's selection and button
    // as they are.
    if (!LoginCalendar::Claim(cell->buttonIndex)) return;
    cell->SetSelected(true);
    cell->buttonComponent->SetInteractable(false);
}

void DailyGiftController::Describe(Fields& fields) {
    fields.Require("indicatorObject", indicatorObject);
}

void DailyGiftController::OnCreate() {
    RegisterListener(EventID::OnPlayerDailyRewardArchieved, this, [this] { indicatorObject->SetActive(true); });
    RegisterListener(EventID::OnPlayerDailyRewardReceived, this, [this] {
        // The saved state is asked again, so the marker stays on if a gift is still waiting.
        if (!Saved::isDailyGiftNotify()) indicatorObject->SetActive(false);
    });
    // Events posted before this listener existed were not heard, so the first state comes from the
    // saved data.
    indicatorObject->SetActive(Saved::isDailyGiftNotify());
}

}  // namespace qm
