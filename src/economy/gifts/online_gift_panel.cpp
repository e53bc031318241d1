/*
 * Shows the gifts for time played as a list of rows, with a menu countdown to the next rung and a
 * marker for gifts that wait. The rules and the stored progress stay in OnlineLadder, which the
 * components ask afresh, so they agree without knowing of one another. A tap runs from a row's
 * button through ReceiveOnlineReward to OnlineLadder::Collect; rows and marker then change through
 * the reached and received events. The countdowns poll once a second instead.
 */
#include "economy/gifts/online_gift_panel.h"

#include "core/events/event_dispatcher.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "economy/gifts/online_ladder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr double kTickSeconds = 1;

const std::vector<OnlineGift>& Ladder() {
    return DataManager::Instance().onlineGifts;
}

}  // namespace

QM_REGISTER(OnlineGiftItem);
QM_REGISTER(OnlineGiftPanel);
QM_REGISTER(OnlineGiftCountDown);
QM_REGISTER(OnlineGiftController);

void OnlineGiftItem::Describe(Fields& fields) {
    fields.Require("descriptionText", descriptionText);
    fields.Require("rewardButton", rewardButton);
    fields.Require("completion", completion);
    fields.Require("info", info);
    fields.Require("getButton", getButton);
    fields.Require("doneButton", doneButton);
}

// Sets the row from the stored progress. With three rungs reached and the first collected, row 0
// shows as done, rows 1 and 2 can be tapped, row 3 counts down, and row 4 shows its full time with
// a button that takes no taps.
void OnlineGiftItem::UpdateView(const OnlineGift& gift, int index) {
    milisec = gift.milisec;
    descriptionText->SetText(ToFullTimeString(milisec / kMillisPerSecond));
    rewardButton->mainText->SetText(ToFullNumberString(gift.reward.value));
    rewardButton->leftImage->SetPicture(DataManager::Instance().currencySprites.at(gift.reward.type));

    const bool isReached = index < Saved::maxOnlineReward();
    const bool isCollected = isReached && !OnlineLadder::CanCollect(index);
    // A collected rung keeps its tick and takes no more taps.
    getButton->node->SetActive(!isCollected);
    getButton->SetInteractable(OnlineLadder::CanCollect(index));
    doneButton->SetActive(isCollected);
    completion->SetActive(isReached);
    info->SetActive(!isReached);

    // An earlier countdown must end before the row is set again, or it would go on writing its
    // rung's time into the same label.
    countDown.Stop();
    if (OnlineLadder::NextRung() == index) countDown = Run(CountDown(index));
}

Routine OnlineGiftItem::CountDown(int index) {
    // Ends once the rung is reached and SecondsUntil gives nothing. A time of 0 is still a value,
    // so the label stays at zero until the rung counts as reached.
    while (const std::optional<double> left = OnlineLadder::SecondsUntil(index)) {
        descriptionText->SetText(ToFullTimeString(*left));
        co_await RealSeconds(kTickSeconds);
    }
}

void OnlineGiftPanel::Describe(Fields& fields) {
    fields.Require("itemContainer", itemContainer);
    fields.Require("itemPrefab", itemPrefab);
    fields.Operation("OnView", &OnlineGiftPanel::OnView);
    fields.Operation("ReceiveOnlineReward", &OnlineGiftPanel::ReceiveOnlineReward);
}

void OnlineGiftPanel::OnView() {
    for (const EventID event : {EventID::OnPlayerOnlineRewardArchieved, EventID::OnPlayerOnlineRewardReceived})
        RegisterListener(event, this, &OnlineGiftPanel::UpdateView);
    // Events raised while the panel was off went unheard, so the rows are drawn at once.
    UpdateView();
}

void OnlineGiftPanel::OnUnview() {
    itemContainer->DestroyChildren();
    RemoveListener(EventID::OnPlayerOnlineRewardArchieved, this);
    RemoveListener(EventID::OnPlayerOnlineRewardReceived, this);
}

void OnlineGiftPanel::UpdateView() {
    itemContainer->DestroyChildren();
    for (int index = 0; index < Count(Ladder()); ++index) SetUpItem(index);
}

void OnlineGiftPanel::SetUpItem(int index) {
    const Ref<OnlineGiftItem> row = Instantiate(itemPrefab, itemContainer);
    row->node->name = "Rung" + std::to_string(index + 1);
    row->UpdateView(Ladder()[index], index);
    // The index is captured by value because the handler outlives this call.
    row->getButton->onClick.Connect(this, [this, index] { ReceiveOnlineReward(index); });
}

void OnlineGiftPanel::ReceiveOnlineReward(int index) {
    OnlineLadder::Collect(index);
}

void OnlineGiftCountDown::Describe(Fields& fields) {
    fields.Require("label", label);
}

// Keeps watching once the ladder is climbed, for the daily reset starts it again.
Routine OnlineGiftCountDown::Tick() {
    for (;;) {
        const std::optional<int> next = OnlineLadder::NextRung();
        const std::optional<double> left = next ? OnlineLadder::SecondsUntil(*next) : std::nullopt;
        label->node->SetActive(left.has_value());
        if (left) label->SetText(ToShortTimeString(*left));
        co_await RealSeconds(kTickSeconds);
    }
}

void OnlineGiftController::Describe(Fields& fields) {
    fields.Require("indicatorObject", indicatorObject);
}

void OnlineGiftController::OnCreate() {
    // A newly reached rung turns the marker on without a search; after a collection the ladder is
    // searched, as other rungs may still wait.
    RegisterListener(EventID::OnPlayerOnlineRewardArchieved, this, [this] { indicatorObject->SetActive(true); });
    RegisterListener(EventID::OnPlayerOnlineRewardReceived, this, &OnlineGiftController::Evaluate);
    Evaluate();
}

void OnlineGiftController::Evaluate() {
    indicatorObject->SetActive(OnlineLadder::HasUncollected());
}

}  // namespace qm
