/*
 * Sells fixed packages of gold for diamonds, where one index ties together a package's amount, its
 * price and both labels. UpdateView writes the labels once; a click passes the price to
 * IfAffordable with Buy as the action to run, and Buy grants the gold, debits the price and
 * reports the sale.
 */
#include "economy/shop/gold_shop_popup.h"

#include "core/popups/gift_popup.h"
#include "core/scenes/scene_controller.h"
#include "core/util/display_format.h"
#include "data/rewards/gifts.h"
#include "engine/ui/text.h"
#include "hangar/widgets/spending.h"

namespace qm {

QM_REGISTER(GoldShopPopup);

void GoldShopPopup::Describe(Fields& fields) {
    fields.Add("sceneController", sceneController);
    fields.Require("goldValue", goldValue);
    fields.Require("gemCost", gemCost);
    fields.Require("goldValueText", goldValueText);
    fields.Require("gemCostText", gemCostText);
    fields.Operation("UpdateView", &GoldShopPopup::UpdateView);
    fields.Operation("OnClickBuyButton", &GoldShopPopup::OnClickBuyButton);
}

void GoldShopPopup::UpdateView() {
    if (updated) return;
    // The amounts set the number of packages; the prices and both label lists must be at least as
    // long, or at() throws.
    for (int i = 0; i < Count(goldValue); ++i) {
        goldValueText.at(i)->SetText(ToShortNumberString(goldValue[i].value) + " Gold");
        gemCostText.at(i)->SetText(ToShortNumberString(gemCost.at(i).value));
    }
    updated = true;
}

void GoldShopPopup::OnClickBuyButton(int id) {
    // The id is captured by value, so Buy handles the clicked package whenever the action runs.
    Action buy{this, [this, id] { Buy(id); }};
    // The scene controller is optional; without one the affordability check takes its shorter
    // form.
    if (!sceneController) return IfAffordable(gemCost.at(id), std::move(buy));
    IfAffordable(gemCost.at(id), sceneController, std::move(buy));
}

void GoldShopPopup::Buy(int id) {
    // The gift is built from the package at the moment of sale, and the same object serves the
    // popup, the spending label and the analytics entry.
    const Ref<MoneyGift> gold = MoneyGift::Make(goldValue.at(id).type, goldValue.at(id).value);
    GiftPopup::Open({gold}, {.description = ""});
    const GameCurrency price = gemCost.at(id);
    Spend(price, "buy_gold_" + std::to_string(gold->reward.value), CategorizeName::shop_gem);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::shop_gem, std::to_string(price.value) + "_gem_buy_gold",
                                0, {gold});
}

}  // namespace qm
