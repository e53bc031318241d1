#pragma once

#include <span>
#include <vector>

#include "data/rewards/giftable.h"
#include "engine/scene/component.h"

namespace qm {

class DailyGiftItem;
class ScrollItemPanel;
class Slider;
class Text;

// The lucky points, on their way to unlocking the card row's super prize.
class LuckyPointBar : public Component {
public:
    static constexpr int kSuperPrizePoints = 150;

    void Describe(Fields& fields) override;
    void UpdateLuckyPoint();

private:
    Ref<Slider> sliderSuperPrize;
    Ref<Text> textSuperPrize;
    Ref<Node> lockSuperPrize;
    Ref<Node> unlockSuperPrize;
};

// Carries a cell from `startPosition` to `endPosition`, round and round, at its strip's speed or else its
// own.
class MoveItemGacha : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { place = placeBefore = home = node->LocalPosition(); }
    void OnEnable() override;
    void OnFixedStep() override;
    void OnUpdate() override;

    Ref<ScrollItemPanel> scrollPanel;
    float speed = 0;
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};

private:
    Vec2 home{0, 0};
    Vec2 place{0, 0};
    Vec2 placeBefore{0, 0};
};

// The card row's strip of rewards. It speeds up and slows down, which takes it round once, and then grants
// what was drawn. A draw has been paid for, so a strip that is hidden early grants it too.
class ScrollItemPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Settle(); }
    void OnAppQuit() override { Settle(); }
    void OnFixedStep() override;

    // Shows the strip, and runs it to `table[targetIndex]`.
    void StartScrollGacha(std::span<const Ref<Giftable>> table, int targetIndex, Gifts giftList);
    void OnClickStopScroll();
    void OnHide();
    bool isSpinning() const { return !giftListIndex.empty(); }

    float speed = 0;

private:
    void MakeCells(int count);
    // Puts every cell back in its place.
    void ReEnable();
    void SetSpinning(bool spinning);
    void Settle();

    Gifts giftListIndex;  // Drawn, and not yet granted.
    bool finish = false;  // Slowing down.
    float minSpeed = 0;
    float maxSpeed = 720;
    float pitch = 0;  // From one cell to the next.

    Ref<Node> cellTemplate;
    std::vector<Ref<DailyGiftItem>> rewardMain;
    Ref<Node> panelItem;
    Ref<LuckyPointBar> luckyPoints;
    Ref<Node> stopButton;
    std::vector<Ref<Node>> whenStopped;
};

}  // namespace qm
