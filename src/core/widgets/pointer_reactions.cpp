// Components that react to presses on their node.

#include "core/wiring/extension_behaviour.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace qm {
namespace {

// Raises its event once a press has lasted long enough.
class OnPointerHeld : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override {
        fields.Add("HoldSeconds", HoldSeconds);
        fields.Add("Events", Events);
    }
    void OnPointerDown(const PointerEvent&) override {
        After(Seconds(HoldSeconds), [this] { Events.Emit(); });
    }
    void OnPointerUp(const PointerEvent&) override { StopAllRoutines(); }

private:
    float HoldSeconds = 0;
    Signal<> Events;
};

// Moves a marker to where its node is pressed, unless the marker is showing already.
class PlaceObjectUnderPointerOnClick : public ExtensionBehaviour<UiRect>, public PointerHandler {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Require("Target", Target);
    }
    void OnPointerDown(const PointerEvent& event) override {
        if (!Target->node->IsActiveSelf())
            Target->SetAnchoredPosition(Wrapped().node->ToLocal(event.pressPosition));
    }

private:
    Ref<UiRect> Target;
};

QM_REGISTER(OnPointerHeld);
QM_REGISTER(PlaceObjectUnderPointerOnClick);

}  // namespace
}  // namespace qm
