#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

// The label that counts down what is left of a timed offer, once a second, and puts the whole offer away once
// it is no longer on. Each kind of offer answers RemainTime in its own way.
class EventCountDown : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Run(CountDown()); }

    // Seconds left; GameEventManager::NOT_AVAILABLE when the offer is off.
    virtual double RemainTime();

    // The button or panel that carries the offer.
    Ref<Node> host;

private:
    Routine CountDown();
    void HideHost();

    Ref<Text> text;
};

class StarterDiscountCountDown : public EventCountDown {
public:
    double RemainTime() override;
};

class NaviCountDown : public EventCountDown {
public:
    double RemainTime() override;
};

}  // namespace qm
