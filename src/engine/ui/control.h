#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace qm {

// What the player operates. It gives way under a finger, in real time and without touching its node's
// transform, and looks grey while it cannot be used. A subclass that overrides OnDisable calls its base's.
class Control : public Widget, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Adjust(DrawState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

    bool interactable() const { return usable; }
    void SetInteractable(bool value) { usable = value; }

    // Raised when any control that is not `silent` is tapped: the game connects its click sound here.
    static Signal<>& OnClickSound();

protected:
    // A tap on the control while it can be used.
    virtual void OnTap(const PointerEvent& event) = 0;

    bool reacts = true;
    bool greysOut = true;
    bool silent = false;

private:
    // From 0 at rest to 1 when fully pressed.
    float Depth() const;
    void SetPressed(bool value);

    bool usable = true;
    bool pressed = false;
    float depthAtChange = 0;
    double changedAt = 0;
};

}  // namespace qm
