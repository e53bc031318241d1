#pragma once

#include "data/rewards/gift_tables.h"
#include "engine/prelude.h"

namespace qm {

class Button;
class MyButton;
class Text;

// One rung of the online ladder: the time it needs, counting down while it is the next, and its reward.
class OnlineGiftItem : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateView(const OnlineGift& gift, int index);

    Ref<Button> getButton;

private:
    Routine CountDown(int index);

    Ref<Text> descriptionText;
    Ref<MyButton> rewardButton;
    Ref<Node> completion;
    Ref<Node> info;
    Ref<Node> doneButton;
    double milisec = 0;
    RoutineHandle countDown;
};

// The ladder of gifts for the day's time in the game, of which every reached rung can be collected once.
class OnlineGiftPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { OnView(); }
    void OnDisable() override { OnUnview(); }

    void OnView();
    void OnUnview();
    void UpdateView();
    void ReceiveOnlineReward(int index);

private:
    void SetUpItem(int index);

    Ref<Node> itemContainer;
    Ref<OnlineGiftItem> itemPrefab;
};

// Counts down on the menu to the next rung, and hides while none is left today.
class OnlineGiftCountDown : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(Tick()); }

private:
    Routine Tick();

    Ref<Text> label;
};

// The marker on the menu's button, shown while a reached rung waits.
class OnlineGiftController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Evaluate();

    Ref<Node> indicatorObject;
};

}  // namespace qm
