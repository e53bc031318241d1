/*
 * Shows the next energy refill with its price and sells it. View draws from the saved purchase
 * count each time the popup is enabled, and a press of the button reads that count afresh, closes
 * the panel and hands the purchase to IfAffordable as a callback. The prices come from
 * EnergyPrices.
 */
#include "economy/gifts/energy_recharge_popup.h"

#include "core/popups/ui_controller.h"
#include "core/scenes/scene_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/gifts/energy_prices.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/widgets/spending.h"
#include "shell/menu/top_panel.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum GameCurrencyType;

}  // namespace

QM_REGISTER(EnergyRechargePopup);

void EnergyRechargePopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("energyNumber", energyNumber);
    fields.Require("gemCost", gemCost);
    fields.Require("dayLimit", dayLimit);
    fields.Require("maxText", maxText);
    fields.Require("imageGem", imageGem);
    fields.Require("rechargeButton", rechargeButton);
    fields.Add("buttonText", buttonText);
    fields.Add("unlimitedText", unlimitedText);
    fields.Add("sceneController", sceneController);
    fields.Operation("OnRechargeEnergy", &EnergyRechargePopup::OnRechargeEnergy);
}

void EnergyRechargePopup::View() {
    const int bought = Saved::energyRechargeCount();
    const bool isUnlimited = HasUnlimitedEnergy();
    if (unlimitedText) unlimitedText->SetActive(isUnlimited);
    if (isUnlimited) {
        dayLimit->SetText("0/0");
        // ShowPrice(false) switches maxText on, so the line that hides it has to follow this call.
        ShowPrice(false);
        // Saying that the day's refills are used up would be wrong.
        if (unlimitedText) maxText->SetActive(false);
        return;
    }
    dayLimit->SetText(ToText(bought) + "/" + ToText(EnergyPrices::DailyLimit()));
    const std::optional<EnergyRechargeCost> offer = EnergyPrices::Shown(bought);
    // Without an offer the two texts keep their old values, which does not matter because
    // ShowPrice then hides them.
    if (offer) {
        gemCost->SetText(ToText(offer->gemCost));
        energyNumber->SetText("x " + ToText(offer->energyReceived));
    }
    ShowPrice(offer.has_value());
}

void EnergyRechargePopup::ShowPrice(bool hasPrice) {
    gemCost->node->SetActive(hasPrice);
    imageGem->node->SetActive(hasPrice);
    energyNumber->node->SetActive(hasPrice);
    maxText->SetActive(!hasPrice);
    if (buttonText) buttonText->SetText(Localize(hasPrice ? "energy_refill" : "ok"));
}

void EnergyRechargePopup::OnRechargeEnergy() {
    // Read at the press and not kept from View, so the charge follows the count as it stands now.
    const int bought = Saved::energyRechargeCount();
    const std::optional<EnergyRechargeCost> charge =
        HasUnlimitedEnergy() ? std::nullopt : EnergyPrices::Charged(bought);
    panel->Hide();
    // With nothing to charge, the button has only closed the panel.
    if (!charge) return;

    const GameCurrency price{Diamond, charge->gemCost};
    const int received = charge->energyReceived;
    // Taken before the callback raises the count, so the report names the entry that was charged:
    // a first purchase reports 0, not 1.
    const int index = EnergyPrices::ChargedIndex(bought);
    const Ref<SceneController> scene = sceneController ? sceneController : Scenes::Find<SceneController>();
    // The count, the report, the payment and the credit all sit in the callback, so none of them
    // happens unless IfAffordable runs it. The price is captured by value because this function
    // may have returned by then.
    IfAffordable(price, scene, {this, [price, received, index] {
        Saved::energyRechargeCount.Add(1);
        GameAnalyticsI::LogGiftAble(SourceCurrencyName::energy_recharge, "buy", 0,
                                    {MoneyGift::Make(Energy, received)});
        Spend(price, ToText(index), CategorizeName::buy_energy);
        Saved::AddMoney(Energy, received);
    }});
}

}  // namespace qm
