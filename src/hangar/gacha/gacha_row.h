#pragma once

#include <array>
#include <vector>

#include "core/popups/ui_controller.h"
#include "data/game_currency.h"
#include "data/rewards/giftable.h"

namespace qm {

class DailyGiftItem;
class LuckyPointBar;
class MyButton;
class ScrollItemPanel;

// The card row: a draw of one or ten out of 22 rewards. Each draw earns a lucky point towards the super
// prize. The reward strip shows the result and grants it.
class GachaRow : public Component {
public:
    static constexpr int kRewards = 22;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    // 0 pays for one draw and 1 for ten.
    void OnClickStartButton(int number);
    // The free draw.
    void OnClickOpen();
    void ShowItemSuperPrize();
    void ShowSuperPrizePopup();
    void HideGacha();
    void SetActiveFX(bool active);
    void OnClickViewRewardDropRate() { SetActiveFX(false); }

    int RandomItem() const;
    // Among the super prize's items that the player lacks; 0 when there is none.
    int RandomItemSuperPrize() const;

    std::array<Ref<Giftable>, kRewards> rewardGifttable;
    std::array<float, kRewards> ratioItem{};  // Percent.

private:
    bool IsBusy() const;
    void Draw(int count);

    bool checkBack = false;

    std::array<GameCurrency, 2> gachaCost;
    Gifts rewardSuperPrizeGifttable;
    std::vector<float> ratioSuperPrizeItem;

    Ref<Node> rewardMain;  // Holds the cells.
    Ref<Node> cellTemplate;
    std::vector<Ref<MyButton>> priceButtons;  // For one and for ten, in turns.
    Ref<LuckyPointBar> luckyPoints;
    Ref<ScrollItemPanel> scrollItemGacha;
    Ref<UIController> superPrizeInfoPopup;
    std::array<Ref<DailyGiftItem>, 3> superPrizeItem;
    Ref<Node> buttonOpenFree;
    Ref<Node> notifyGacha;
    std::vector<Ref<Node>> FXMain;
};

}  // namespace qm
