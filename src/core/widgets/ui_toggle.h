#pragma once

#include "engine/scene/component.h"

namespace qm {

// A check mark. A button on the same node wires its click to ToggleState.
class UIToggle : public Component {
public:
    void Describe(Fields& fields) override;

    bool selected() const { return isSelected; }
    // Raises `onValueChanged` even when nothing changes.
    void SetSelected(bool value);
    void ToggleState() { SetSelected(!isSelected); }

    Signal<bool> onValueChanged;

private:
    Ref<Node> checkmark;
    bool isSelected = false;
};

}  // namespace qm
