#include <algorithm>

#include "core/util/display_format.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/shop/shop_ware.h"
#include "hangar/widgets/spending.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

bool IsAnySlotBought() {
    return std::ranges::count(Saved::cardShopValue(), 1) > 0;
}

// A cycle starts at its first purchase, and is half as long for a premium player.
double SecondsToRestock() {
    const double cycle = DataManager::Instance().cardShopResetDeltaSec;
    return (Saved::isPremium() ? cycle / 2 : cycle) - Saved::lastTimeBuyCardShop.SecondsSince();
}

}  // namespace

// One slot of the card shop, which sells once in each cycle.
class CardShopItem : public ShopWare {
public:
    void Describe(Fields& fields) override {
        ShopWare::Describe(fields);
        fields.Require("slot", slot);
    }

    void ShowStock() { buyButton->SetInteractable(Saved::cardShopValue().at(slot) == 0); }

private:
    void Sell() override {
        std::vector<int> bought = Saved::cardShopValue();
        if (bought.at(slot) != 0) return;
        if (!IsAnySlotBought()) Saved::lastTimeBuyCardShop.SetToNow();
        bought.at(slot) = 1;
        Saved::cardShopValue.Set(bought);
        ShowStock();
        GameAnalyticsI::LogGiftAble(SourceCurrencyName::shop_card, "", 0, {ware});
        Deliver(ware);
        Spend(cost, ToString(ware.As<PlaneCardGift>()->typePlane), CategorizeName::shop_card);
    }

    int slot = 0;
};

QM_REGISTER(CardShopItem);

// The card shop's slots and the countdown to their return.
class CardShopPopup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("cardShopItem", cardShopItem);
        fields.Require("timeReset", timeReset);
    }

    void OnEnable() override { Run(KeepStocked()); }

private:
    Routine KeepStocked() {
        for (;;) {
            if (IsAnySlotBought() && SecondsToRestock() <= 0)
                Saved::cardShopValue.Set(std::vector<int>(cardShopItem.size()));
            timeReset->SetText(IsAnySlotBought() ? ToFullTimeString(SecondsToRestock()) : "00:00:00");
            for (const Ref<CardShopItem> item : cardShopItem) item->ShowStock();
            co_await RealSeconds(1);
        }
    }

    std::vector<Ref<CardShopItem>> cardShopItem;
    Ref<Text> timeReset;
};

QM_REGISTER(CardShopPopup);

}  // namespace qm
