#pragma once

#include "core/wiring/channels.h"

namespace qm {

// Counts signals down, and is met by exactly one of them: the one that reaches zero.
template <class Base>
class Latch : public Base {
public:
    void Describe(Fields& fields) override {
        fields.Add("CountdownStart", CountdownStart);
        fields.Add("CurrentCountdown", CurrentCountdown);
        fields.Operation("Reset",
                         [this](Argument count) { Reset(count ? count.As<int>() : CountdownStart); });
    }

    void Reset() { CurrentCountdown = CountdownStart; }
    void Reset(int newCountdown) { CurrentCountdown = CountdownStart = newCountdown; }

protected:
    bool CountDown() { return --CurrentCountdown == 0; }

private:
    int CountdownStart = 1;
    int CurrentCountdown = 1;
};

// A latch that invokes a channel with what its last signal carried. Its count carries over between scenes.
template <class TargetChannel, class... Carried>
class ChannelLatch : public Latch<Asset> {
public:
    void Describe(Fields& fields) override {
        Latch::Describe(fields);
        fields.Add("OnConditionMet", OnConditionMet);
        fields.Operation("Signal", &ChannelLatch::Signal);
    }
    void Signal(Carried... value) {
        if (CountDown() && OnConditionMet) OnConditionMet->Invoke(value...);
    }

    Ref<TargetChannel> OnConditionMet;
};

using EventLatchSO = ChannelLatch<EventSO>;
using EventStringLatchSO = ChannelLatch<EventStringSO, std::string>;

// A latch on a node, which starts its count afresh.
class TriggerLatch : public Latch<Component> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Reset(); }
    void Signal();

    qm::Signal<> OnConditionMet;
};

}  // namespace qm
