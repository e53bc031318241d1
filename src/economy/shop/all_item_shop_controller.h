#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/prelude.h"

namespace qm {

class CardShopPopup;
class GoldShopPopup;
class MenuBottomButtonControler;
class Pack30dayPopup;
class ShopUpdateView;
class Toggle;
class UIController;

// The shop: four panels under their tabs, and one grant for each pack that the cards and popups offer.
class AllItemShopController : public Component {
public:
    static constexpr int kSpecialTab = 0;
    static constexpr int kGoldTab = 1;
    static constexpr int kCardTab = 2;
    static constexpr int kEnergyTab = 3;

    static constexpr char PACK_SUBTYPE_GOLD_NEW[] = "gold_new";
    static constexpr char PACK_SUBTYPE_GOLD_PACK[] = "gold_pack";
    static constexpr char PACK_SUBTYPE_GOLD_PILE[] = "gold_pile";
    static constexpr char PACK_SUBTYPE_GOLD_BAG[] = "gold_bag";
    static constexpr char PACK_SUBTYPE_GOLD_BOX[] = "gold_box";
    static constexpr char PACK_SUBTYPE_GOLD_CHEST[] = "gold_chest";
    static constexpr char PACK_SUBTYPE_GEM_NEW[] = "gem_new";
    static constexpr char PACK_SUBTYPE_GEM_PACK[] = "gem_pack";
    static constexpr char PACK_SUBTYPE_GEM_PILE[] = "gem_pile";
    static constexpr char PACK_SUBTYPE_GEM_BAG[] = "gem_bag";
    static constexpr char PACK_SUBTYPE_GEM_BOX[] = "gem_box";
    static constexpr char PACK_SUBTYPE_GEM_CHEST[] = "gem_chest";

    void Describe(Fields& fields) override;

    // Does nothing when the tab is already selected, so its panel is not refreshed twice.
    void SelectTab(int index);
    // The same from outside the shop's own tab: the menu's bar turns to the shop first.
    void SelectTabFromTopPanel(int index);

    int currentIndex = kSpecialTab;

private:
    std::vector<Ref<Node>> Panels() const { return {specialRect, goldRect, gemRect, energyRect}; }
    void RefreshPanel(int index);

    void BuyVipTicket();
    void BuyStarterPack();
    void BuyVipPack();
    void BuyMonthlyPack(IAPPackName pack);
    void ActivateMonthlyCard(IAPPackName pack);
    void DisablePackPopup();

    std::vector<Ref<Toggle>> tabButtons;
    Ref<Node> specialRect;
    Ref<Node> goldRect;
    Ref<Node> gemRect;
    Ref<Node> energyRect;
    Ref<GoldShopPopup> goldShopPopup;
    Ref<CardShopPopup> cardShopPopup;
    Ref<UIController> starterPackPopup;
    Ref<UIController> vipPackPopup;
    Ref<ShopUpdateView> shopUpdateView;
    Ref<MenuBottomButtonControler> menuBottom;
    Ref<Pack30dayPopup> airBornePack;
    Ref<Pack30dayPopup> generalPack;
    Ref<Pack30dayPopup> marshalPack;
};

}  // namespace qm
