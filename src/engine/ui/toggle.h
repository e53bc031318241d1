#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace qm {

class ToggleGroup;

// A control that is on or off, and shows different nodes for each.
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool isOn() const { return on; }
    // Raises `onValueChanged` if that is a change.
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    Signal<bool> onValueChanged;

protected:
    void OnTap(const PointerEvent&) override;

private:
    Ref<ToggleGroup> OwnGroup() const;
    void Set(bool value, bool notify);
    void ShowState();

    bool on = false;
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;
};

// Keeps at most one of the toggles on its node's children on, as tabs and radio buttons need.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Toggle>> Toggles() const;
    // The place of the toggle that is on, or -1.
    int selected() const;
    void Select(int index) { Toggles().at(index)->SetOn(true); }

    // Whether a tap may turn off the one that is on.
    bool allowSwitchOff = false;
    // Raised with the place of a toggle that has been turned on.
    Signal<int> onSelected;
};

}  // namespace qm
