#pragma once

#include "data/game_currency.h"
#include "data/rewards/giftable.h"
#include "engine/prelude.h"

namespace qm {

class DailyGiftItem;
class MyButton;

// Something that the shop sells for gold or diamonds: it shows the ware and its price, and asks the wallet.
class ShopWare : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    // Hands the ware over and debits the price, which the player is known to have.
    virtual void Sell() = 0;
    static void Deliver(Ref<Giftable> gift);

    Ref<Giftable> ware;
    GameCurrency cost;
    Ref<MyButton> buyButton;

private:
    void OnClickBuyButton();

    Ref<DailyGiftItem> giftItem;
};

}  // namespace qm
