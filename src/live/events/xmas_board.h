#pragma once

#include "live/events/xmas_event_data.h"

namespace qm {

class Button;
class Grid;
class Image;
class Slider;
class Text;
class UIController;

// A gift on the board, with its price.
class ElementRewardXmas : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Ref<Giftable> gift, const SpecialEventResource& entry);

    Ref<Button> btnBuy;

private:
    Ref<Image> imgContent;
    Ref<Text> txtCoins;
    Ref<Text> number;
    Ref<Node> card;
};

// Spreads the board out on a tall screen. The board is as tall as its rows of gifts, so that what room a tall
// screen has left goes between the parts of the screen rather than into an empty board.
class ScaleCanvasXmas : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Grid> gridLayout;
    int rows = 2;
    float margin = 0;  // Above and below the rows together, in the board's units.
};

// Hands over one gift in the shared reward popup, and shows it where the layout gives it a place.
class XmasShowGift : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowGift(Ref<Giftable> gift);

private:
    Ref<Image> reward;
    Ref<Text> txtNumber;
};

// The seasonal event's screen, where socks are spent: on six gifts, on reshuffling them, and on the plane.
class XmasBoard : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Refresh(); }

    // Redraws everything, if the screen is open.
    void Refresh();
    void BtnClickReset();
    void OpenShipSanta();
    void WatchVideoForSocks();
    void BuySock(int socks);
    // Videos pay socks a limited number of times a day, as the other videos pay their rewards.
    static bool HasSockVideoToday();

private:
    Routine CountTime();
    void LoadGift();
    void Buy(Ref<Giftable> gift, int price);
    // Says so when the player has too few.
    bool Pay(int price);
    void SetCurrenSock();

    Ref<XmasEventResourceData> resourceData;
    Ref<ElementRewardXmas> elementReward;
    Ref<Node> content;
    Ref<Text> txtCurrentSock;
    Ref<Text> totalSockText;
    Ref<Slider> progress;
    Ref<Text> txtReset;
    Ref<Text> txtTimeSecondsReset;
    Ref<Node> planeBox;
    Ref<Text> planePrice;
    Ref<Node> animBox;  // Shines while the plane is affordable.
    Ref<Node> planeOwned;
    Ref<UIController> panelOpenShip;
    Ref<UIController> notEnoughSock;
    Ref<UIController> collectSock;
    Ref<Text> txtBuySock;
    Ref<XmasShowGift> showGift;
    Ref<Node> sockVideoButton;  // Offered while the day has videos left.
    int socksPerVideo = 0;

    RoutineHandle countingDown;
};

}  // namespace qm
