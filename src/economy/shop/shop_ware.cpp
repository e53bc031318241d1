/*
 * Runs the sale of one ware, with the kind of sale left to subclasses. OnStart draws the ware and
 * its price; a click goes through IfAffordable to the subclass's Sell, which calls Deliver and
 * then Spend. The gold item hands over exactly what is shown, while the box item draws a grade by
 * weight.
 */
#include "economy/shop/shop_ware.h"

#include "core/popups/gift_popup.h"
#include "core/widgets/daily_gift_item.h"
#include "core/widgets/my_button.h"
#include "data/rewards/gifts.h"
#include "hangar/widgets/spending.h"

namespace qm {

void ShopWare::Describe(Fields& fields) {
    fields.Require("ware", ware);
    fields.Require("cost", cost);
    fields.Require("buyButton", buyButton);
    fields.Require("giftItem", giftItem);
    fields.Operation("OnClickBuyButton", &ShopWare::OnClickBuyButton);
}

void ShopWare::OnStart() {
    giftItem->UpdateView(ware);
    ShowPrice(*buyButton, cost);
}

void ShopWare::Deliver(Ref<Giftable> gift) {
    GiftPopup::Open({gift}, {.description = ""});
}

void ShopWare::OnClickBuyButton() {
    // Sell is reached through this check and does not test the balance itself, so a new subclass
    // may rely on it but must debit the price on its own.
    IfAffordable(cost, {this, [this] { Sell(); }});
}

// Gold for diamonds.
class GoldShopItem : public ShopWare {
    void Sell() override {
        Deliver(ware);
        // The ware must be a MoneyGift here, since its amount becomes part of the spending label.
        Spend(cost, "buy_gold_" + std::to_string(ware.As<MoneyGift>()->reward.value),
              CategorizeName::shop_gem);
        GameAnalyticsI::LogGiftAble(SourceCurrencyName::shop_gem,
                                    std::to_string(cost.value) + "_gem_buy_gold", 0, {ware});
    }
};

QM_REGISTER(GoldShopItem);

// A box that may turn out better than the one shown.
class BoxShopItem : public ShopWare {
public:
    void Describe(Fields& fields) override {
        ShopWare::Describe(fields);
        fields.Require("boxRate", boxRate);
    }

private:
    void Sell() override {
        // The weights need not add up to 100, as the draw is scaled to their sum. With an empty
        // table the loop below never runs, so nothing is delivered and nothing is charged.
        int total = 0;
        for (const auto& [type, weight] : boxRate) total += weight;
        // A draw on the border between two entries goes to the earlier one.
        int draw = total > 0 ? Random::Int(0, total) : 0;
        for (const auto& [type, weight] : boxRate) {
            // Each weight is taken off the draw until it is used up. With weights 70 and 30, a
            // draw of 70 falls to 0 and takes the first entry; 71 leaves 1, then -29, and takes
            // the second.
            draw -= weight;
            if (draw > 0) continue;
            Deliver(BoxGift::Make(type));
            // The spending is labelled with the box on display, even when the draw delivered
            // another type.
            Spend(cost, ToString(ware.As<BoxGift>()->reward.type), CategorizeName::shop_card);
            return;
        }
    }

    GradeDrop boxRate;
};

QM_REGISTER(BoxShopItem);

}  // namespace qm
