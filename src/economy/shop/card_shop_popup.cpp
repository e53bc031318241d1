/*
 * Runs the card tab: card slots that sell once per cycle and box buttons that draw a weighted
 * reward. A tap goes through Pay to Buy or BuyBox, which shows the gift and then spends the price.
 * The saved cardShopValue list marks bought slots, and together with the saved time of the cycle's
 * first purchase it decides when they return. CountDown watches that time, clears the list when it
 * is due and redraws the tab through UpdateViewAll.
 */
#include "economy/shop/card_shop_popup.h"

#include <algorithm>
#include <numeric>

#include "core/popups/gift_popup.h"
#include "core/scenes/scene_controller.h"
#include "core/util/display_format.h"
#include "core/widgets/daily_gift_item.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/planes/plane_progress.h"
#include "hangar/widgets/spending.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr char kNoTime[] = "00:00:00";
// The length of the list written when a cycle ends. UpdateViewAll reads one mark per card on sale,
// so there must be no more cards than this.
constexpr int kSlots = 6;

// In the saved list 1 marks a bought slot and 0 a free one.
bool IsAnySlotBought() {
    return std::ranges::count(Saved::cardShopValue(), 1) > 0;
}

void ShowBought(const Ref<Giftable>& gift) {
    GiftPopup::Open({gift}, {.description = ""});
}

}  // namespace

void BoxGiftProbability::Describe(Fields& fields) {
    fields.Require("reward", reward);
    fields.Add("probability", probability);
}

void BoxGiftProbabilities::Describe(Fields& fields) {
    fields.Require("boxRate", boxRate);
}

// Weights 50, 30 and 20 with rolls 0 to 99: the first entry takes 0 to 50, the second 51 to 80,
// the third 81 to 99, so 51, 30 and 19 draws.
int BoxGiftProbabilities::PickEntry(std::span<const int> weights, int roll) {
    int sum = 0;
    for (int i = 0; i < Count(weights); ++i) {
        sum += weights[i];
        if (sum >= roll) return i;
    }
    // Catches a roll above the total. For an empty list this would be -1, which is why reward()
    // leaves before it draws.
    return Count(weights) - 1;
}

Ref<BoxGift> BoxGiftProbabilities::reward() const {
    if (boxRate.empty()) return nullptr;
    std::vector<int> weights;
    for (const BoxGiftProbability& entry : boxRate) weights.push_back(entry.probability);
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    return boxRate.at(PickEntry(weights, Random::Int(0, total))).reward;
}

void CardShopItemValue::Describe(Fields& fields) {
    fields.Require("cardValue", cardValue);
    fields.Require("cardCost", cardCost);
}

double CardShopSecondsLeft() {
    const double cycle = DataManager::Instance().cardShopResetDeltaSec;
    // Worked out afresh on each call, so becoming premium shortens a running cycle. With a cycle
    // of 7200 seconds and 4000 gone, 3200 are left; for a premium player it is 3600 - 4000 = -400,
    // already due.
    return (Saved::isPremium() ? cycle / 2 : cycle) - Saved::lastTimeBuyCardShop.SecondsSince();
}

QM_REGISTER(CardShopItem);

void CardShopItem::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("giftItem", giftItem);
    fields.Require("costValue", costValue);
    fields.Require("costImage", costImage);
}

void CardShopItem::UpdateView(Ref<PlaneCardGift> cardValue, GameCurrency cardCost) {
    title->SetText(ToUpper(PlaneProgress(static_cast<int>(cardValue->typePlane)).name()));
    // For any other currency the icon keeps the picture it already has.
    if (cardCost.type == GameCurrencyType::Diamond || cardCost.type == GameCurrencyType::Gold)
        costImage->SetPicture(DataManager::Instance().currencySprites.at(cardCost.type));
    costValue->SetText(ToShortNumberString(cardCost.value));
    giftItem->UpdateView(cardValue);
}

QM_REGISTER(CardShopPopup);

void CardShopPopup::Describe(Fields& fields) {
    fields.Add("sceneController", sceneController);
    // These lists run in parallel. One slot number indexes the card values, items and buttons, and
    // one box number indexes the costs, rewards, probabilities and buttons, so entries must be
    // added or moved in all of them together.
    fields.Require("cardShopItemValue", cardShopItemValue);
    fields.Require("cardShopItem", cardShopItem);
    fields.Require("cardShopButton", cardShopButton);
    fields.Require("timeReset", timeReset);
    fields.Add("restockLine", restockLine);
    fields.Require("boxCost", boxCost);
    fields.Require("boxReward", boxReward);
    fields.Require("boxGiftProbabilities", boxGiftProbabilities);
    fields.Require("boxShopButton", boxShopButton);
    fields.Add("boxItem", boxItem);
    fields.Operation("UpdateViewAll", &CardShopPopup::UpdateViewAll);
    fields.Operation("OnClickBuyButton", &CardShopPopup::OnClickBuyButton);
    fields.Operation("OnClickBuyBoxButton", &CardShopPopup::OnClickBuyBoxButton);
    fields.Operation("UpdateTimeReset", &CardShopPopup::UpdateTimeReset);
    fields.Operation("UpdateViewBoxShop", &CardShopPopup::UpdateViewBoxShop);
}

void CardShopPopup::UpdateViewAll() {
    timeReset->SetText(kNoTime);
    // Runs to its first wait here, so a cycle that ended while the tab was closed is cleared before drawing.
    UpdateTimeReset();
    cardShopValue = Saved::cardShopValue();
    for (int slot = 0; slot < Count(cardShopItemValue); ++slot) {
        const CardShopItemValue& value = cardShopItemValue[slot];
        cardShopItem.at(slot)->UpdateView(value.cardValue, value.cardCost);
        cardShopButton.at(slot)->SetInteractable(cardShopValue.at(slot) == 0);
    }
    UpdateViewBoxShop();
}

void CardShopPopup::UpdateTimeReset() {
    // Before anything is bought there is nothing to restock, and a clock at zero would only puzzle.
    if (restockLine) restockLine->SetActive(CheckShowTimeResetCardShop());
    // Only one countdown may run, and this method is called on each redraw and after each
    // purchase.
    countDown.Stop();
    countDown = Run(CountDown());
}

bool CardShopPopup::CheckShowTimeResetCardShop() const {
    return IsAnySlotBought();
}

void CardShopPopup::UpdateViewBoxShop() {
    for (int i = 0; i < Count(boxShopButton); ++i) ShowPrice(*boxShopButton[i], boxCost.at(i));
    // A loop of its own, because boxItem is optional: with no items bound, the prices are still
    // shown.
    for (int i = 0; i < Count(boxItem); ++i) boxItem[i]->UpdateView(boxReward.at(i));
}

// Ends at once when no slot is bought. Otherwise it reads the remaining time from the saved clock
// each second instead of counting down, so a late wake-up adds no error.
Routine CardShopPopup::CountDown() {
    while (CheckShowTimeResetCardShop()) {
        const double left = CardShopSecondsLeft();
        if (left > 0) {
            timeReset->SetText(ToFullTimeString(left));
            co_await RealSeconds(1);
            continue;
        }
        // The list must be cleared before UpdateViewAll, which starts a new countdown. That one
        // then finds nothing bought and ends; with the old marks it would find the cycle due again
        // and redraw without end.
        Saved::cardShopValue.Set(std::vector<int>(kSlots));
        timeReset->SetText(kNoTime);
        UpdateViewAll();
        co_return;
    }
}

void CardShopPopup::OnClickBuyButton(int id) {
    Pay(cardShopItemValue.at(id).cardCost, {this, [this, id] { Buy(id); }});
}

void CardShopPopup::Pay(GameCurrency price, Action purchase) {
    // Without a scene controller the affordability check runs in its shorter form.
    if (!sceneController) return IfAffordable(price, std::move(purchase));
    IfAffordable(price, sceneController, std::move(purchase));
}

void CardShopPopup::Buy(int id) {
    std::vector<int> bought = Saved::cardShopValue();
    if (bought.at(id) != 0) return;  // A second tap that arrives before the button turned off.
    // Asked before this slot is marked, or the purchase would count itself and the cycle would
    // never get its start time. Later purchases keep the first time, so a slot bought an hour
    // after the first returns together with it.
    if (!IsAnySlotBought()) Saved::lastTimeBuyCardShop.SetToNow();
    bought.at(id) = 1;
    cardShopValue = bought;
    cardShopButton.at(id)->SetInteractable(false);
    // Saved before UpdateTimeReset below, which looks in the saved list to decide whether to show
    // the restock line and run the clock.
    Saved::cardShopValue.Set(bought);

    const CardShopItemValue& slot = cardShopItemValue.at(id);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::shop_card, "", 0, {slot.cardValue});
    ShowBought(slot.cardValue);
    UpdateTimeReset();
    Spend(slot.cardCost, ToString(slot.cardValue->typePlane), CategorizeName::shop_card);
}

void CardShopPopup::OnClickBuyBoxButton(int id) {
    if (boxGiftProbabilities.at(id).boxRate.empty()) return;  // Nothing to sell, so nothing is charged.
    Pay(boxCost.at(id), {this, [this, id] { BuyBox(id); }});
}

void CardShopPopup::BuyBox(int id) {
    // The box shown is drawn from the probabilities, while the name passed to Spend is that of
    // boxReward, the box on display. The caller has already turned away an empty table, so a box
    // is always drawn.
    ShowBought(boxGiftProbabilities.at(id).reward());
    Spend(boxCost.at(id), ToString(boxReward.at(id)->reward.type), CategorizeName::shop_card);
}

}  // namespace qm
