#pragma once

#include <span>
#include <vector>

#include "data/game_currency.h"
#include "engine/prelude.h"

namespace qm {

class BoxGift;
class DailyGiftItem;
class Image;
class MyButton;
class PlaneCardGift;
class SceneController;
class Text;

struct BoxGiftProbability {
    Ref<BoxGift> reward;
    int probability = 0;

    void Describe(Fields& fields);
};

// The weighted table of one box button.
struct BoxGiftProbabilities {
    std::vector<BoxGiftProbability> boxRate;

    void Describe(Fields& fields);
    // A box drawn by weight, unchanged: the reward popup opens a fresh one with its own device. Empty when
    // the table is.
    Ref<BoxGift> reward() const;

    // The entry that a roll from 0 to the total weight less one picks: the first whose running sum reaches
    // the roll. So a roll of 0 is always the first entry's, which wins one draw more than its weight and
    // leaves the last one draw less; the odds shown to players have always been these.
    static int PickEntry(std::span<const int> weights, int roll);
};

// What one card slot sells, and for how much.
struct CardShopItemValue {
    Ref<PlaneCardGift> cardValue;
    GameCurrency cardCost;

    void Describe(Fields& fields);
};

// One slot of the card shop.
class CardShopItem : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateView(Ref<PlaneCardGift> cardValue, GameCurrency cardCost);

private:
    Ref<Text> title;
    Ref<DailyGiftItem> giftItem;
    Ref<Text> costValue;
    Ref<Image> costImage;
};

// The card tab: six card slots, each sold once a cycle, and the box buttons, which sell without limit. A
// cycle starts at its first purchase and lasts `cardShopResetDeltaSec`, half that for a premium player.
class CardShopPopup : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateViewAll();
    void OnClickBuyButton(int id);
    void OnClickBuyBoxButton(int id);
    void UpdateTimeReset();
    bool CheckShowTimeResetCardShop() const;
    void UpdateViewBoxShop();

private:
    Routine CountDown();
    void Pay(GameCurrency price, Action purchase);
    void Buy(int id);
    void BuyBox(int id);

    Ref<SceneController> sceneController;
    std::vector<CardShopItemValue> cardShopItemValue;
    std::vector<Ref<CardShopItem>> cardShopItem;
    std::vector<Ref<MyButton>> cardShopButton;
    std::vector<int> cardShopValue = std::vector<int>(6);
    Ref<Text> timeReset;
    Ref<Node> restockLine;  // shown only while a bought slot waits to restock
    std::vector<GameCurrency> boxCost;
    std::vector<Ref<BoxGift>> boxReward;
    std::vector<BoxGiftProbabilities> boxGiftProbabilities;
    std::vector<Ref<MyButton>> boxShopButton;
    std::vector<Ref<DailyGiftItem>> boxItem;
    RoutineHandle countDown;
};

// How long until the slots come back; 0 or less once they are due.
double CardShopSecondsLeft();

}  // namespace qm
