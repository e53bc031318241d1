/*
 * Runs the shop screen: it switches between four tab panels and passes each buy operation on to
 * the matching grant. Describe binds the scene's objects and publishes the operations by name,
 * most of them thin calls to the grant functions. The starter, VIP and monthly packs do more,
 * because a popup has to close or a card has to redraw after the grant. SelectTab keeps
 * currentIndex, the lit toggle and the visible panel in step, so a tab change has to go through
 * it.
 */
#include "economy/shop/all_item_shop_controller.h"

#include "core/popups/ui_controller.h"
#include "economy/packs/pack30day_popup.h"
#include "economy/packs/pack_grants.h"
#include "economy/packs/pack_popup.h"
#include "economy/shop/card_shop_popup.h"
#include "economy/shop/gold_shop_popup.h"
#include "engine/ui/toggle.h"
#include "shell/menu/menu_bottom_button_controler.h"

namespace qm {
namespace {

// Counted on the starter popup's own node, from the moment of the grant to the popup's closing.
constexpr double kStarterPopupCloseSeconds = 1;
constexpr double kMonthlyCardRefreshSeconds = 1;

}  // namespace

QM_REGISTER(AllItemShopController);

void AllItemShopController::Describe(Fields& fields) {
    fields.Require("tabButtons", tabButtons);
    fields.Require("specialRect", specialRect);
    fields.Require("goldRect", goldRect);
    fields.Require("gemRect", gemRect);
    fields.Require("energyRect", energyRect);
    // The objects bound with Add may be absent from a scene, so the methods below test such a
    // reference before they use it.
    fields.Add("goldShopPopup", goldShopPopup);
    fields.Add("cardShopPopup", cardShopPopup);
    fields.Add("starterPackPopup", starterPackPopup);
    fields.Add("vipPackPopup", vipPackPopup);
    fields.Add("shopUpdateView", shopUpdateView);
    fields.Add("menuBottom", menuBottom);
    fields.Add("airBornePack", airBornePack);
    fields.Add("generalPack", generalPack);
    fields.Add("marshalPack", marshalPack);

    fields.Operation("SelectTab", &AllItemShopController::SelectTab);
    fields.Operation("SelectTabFromTopPanel", &AllItemShopController::SelectTabFromTopPanel);
    fields.Operation("BuyGoldPack", [](int amount) { GrantAmountPack(GameCurrencyType::Gold, amount); });
    fields.Operation("BuyDiamondPack",
                     [](int amount) { GrantAmountPack(GameCurrencyType::Diamond, amount); });
    fields.Operation("BuyEnergyPack", [](int amount) { GrantAmountPack(GameCurrencyType::Energy, amount); });
    fields.Operation("BuyVipTicket", &AllItemShopController::BuyVipTicket);
    fields.Operation("BuyStarterPack", &AllItemShopController::BuyStarterPack);
    fields.Operation("BuyVipPack", &AllItemShopController::BuyVipPack);
    fields.Operation("BuySupplyPack", [] { GrantPack(IAPPackName::SupplyPack); });
    fields.Operation("BuyAircraftPack", [] { GrantPack(IAPPackName::AirCraftPack); });
    fields.Operation("BuyEquipmentPack", [] { GrantPack(IAPPackName::EquipmentPack); });
    fields.Operation("BuyTicketPack", [] { GrantPack(IAPPackName::TicketGacha); });
    // The first argument is one less than the number in the operation's name: BuyPlane3Pack passes
    // 2 and BuyPlane4Pack passes 3.
    fields.Operation("BuyPlane3Pack", [] { GrantPlanePack(2, 20000); });
    fields.Operation("BuyPlane4Pack", [] { GrantPlanePack(3, 40000); });
    fields.Operation("BuyNoAdPack", [] { GrantNoAdsPack(); });
    fields.Operation("BuyPremiumPack", [] { GrantPremiumPack(); });
    fields.Operation("BuyGoldNew",
                     [](std::string subtype) { GrantCurrencyPack(GameCurrencyType::Gold, subtype); });
    fields.Operation("BuyGemNew",
                     [](std::string subtype) { GrantCurrencyPack(GameCurrencyType::Diamond, subtype); });
    fields.Operation("BuyAirmanPack", [] { GrantPack(IAPPackName::AirmanPack); });
    fields.Operation("BuyAirBornePack", [this] { BuyMonthlyPack(IAPPackName::AirBornePack); });
    fields.Operation("BuyGeneralPack", [this] { BuyMonthlyPack(IAPPackName::GeneralPack); });
    fields.Operation("BuyMarshalPack", [this] { BuyMonthlyPack(IAPPackName::MarshalPack); });
    // The Active operations grant nothing; they only redraw a monthly card that is on show.
    fields.Operation("ActiveAirBornePack", [this] { ActivateMonthlyCard(IAPPackName::AirBornePack); });
    fields.Operation("ActiveGeneralPack", [this] { ActivateMonthlyCard(IAPPackName::GeneralPack); });
    fields.Operation("ActiveMarshalPack", [this] { ActivateMonthlyCard(IAPPackName::MarshalPack); });
    fields.Operation("ShowFirstGift", [](GameCurrencyType type, int value) { ShowFirstGift(type, value); });
    fields.Operation("DisablePackPopup", &AllItemShopController::DisablePackPopup);
}

// Going from tab 0 to tab 2 turns toggle 0 off and toggle 2 on, hides all four panels, shows
// gemRect and then refreshes the card shop.
void AllItemShopController::SelectTab(int index) {
    if (index == currentIndex) return;
    const std::vector<Ref<Node>> panels = Panels();
    // The lookup comes before any change, so an index out of range throws while the old tab is
    // still selected and visible.
    panels.at(index);  // Only the four tabs exist.
    // Toggles are set without notifying, so moving them from code does not set off their own
    // change handlers.
    tabButtons.at(currentIndex)->SetOnWithoutNotify(false);
    currentIndex = index;
    tabButtons.at(index)->SetOnWithoutNotify(true);
    for (const Ref<Node>& panel : panels) panel->SetActive(false);
    panels.at(index)->SetActive(true);
    // The panel has to be active by now: refreshing the card tab starts a countdown routine, and
    // an inactive node runs none.
    RefreshPanel(index);
}

void AllItemShopController::SelectTabFromTopPanel(int index) {
    if (menuBottom) menuBottom->ChangeViewPanel(MenuBottomButtonControler::kShopTab);
    SelectTab(index);
}

// The special and energy tabs have nothing to refresh here. Tab 2 is kCardTab although its panel
// is gemRect, so the card shop is redrawn when that panel opens.
void AllItemShopController::RefreshPanel(int index) {
    if (index == kGoldTab && goldShopPopup) goldShopPopup->UpdateView();
    if (index == kCardTab && cardShopPopup) cardShopPopup->UpdateViewAll();
}

// This has to run before VipPackPopup::BuyPack, which returns at once while the player is not
// premium.
void AllItemShopController::BuyVipTicket() {
    GrantPack(IAPPackName::Vipticket);
}

void AllItemShopController::BuyStarterPack() {
    // Read before the grant, because afterwards it could no longer tell a first purchase from a
    // repeated one. A repeat still reaches GrantPack but leaves the popup alone.
    const bool wasTaken = IsPackTaken(IAPPackName::StarterPack);
    GrantPack(IAPPackName::StarterPack);
    // The popup's own clock: the shop may be out of sight, and an inactive node runs no routine.
    if (!wasTaken && starterPackPopup)
        starterPackPopup->After(Seconds(kStarterPopupCloseSeconds), [this] { DisablePackPopup(); });
}

void AllItemShopController::BuyVipPack() {
    // Unlike the starter pack, a VIP pack that is already taken is not granted again, and its
    // popup stays as it is.
    if (IsPackTaken(IAPPackName::VipPack)) return;
    GrantPack(IAPPackName::VipPack);
    if (vipPackPopup) vipPackPopup->Hide();
}

void AllItemShopController::BuyMonthlyPack(IAPPackName pack) {
    if (IsPackTaken(pack)) return GrantPack(pack);  // That still removes the ads.
    GrantPack(pack);
    // The pack is captured by value, so the delayed call still knows which card to redraw after
    // this method has returned.
    After(Seconds(kMonthlyCardRefreshSeconds), [this, pack] { ActivateMonthlyCard(pack); });
}

void AllItemShopController::ActivateMonthlyCard(IAPPackName pack) {
    // Whatever is neither AirBornePack nor GeneralPack ends at marshalPack, so a fourth monthly
    // pack would need a branch of its own. The callers here pass only these three.
    const Ref<Pack30dayPopup> card = pack == IAPPackName::AirBornePack  ? airBornePack
                                     : pack == IAPPackName::GeneralPack ? generalPack
                                                                        : marshalPack;
    // Checked at the time of the call, since the card may have been closed during the wait after a
    // purchase.
    if (card && card->node->IsActive()) card->Refresh();
}

void AllItemShopController::DisablePackPopup() {
    if (starterPackPopup) starterPackPopup->Hide();
}

}  // namespace qm
