/*
 * Gives controls their pressed look and passes on taps while they are usable. Pointer events set
 * `pressed`; nothing is updated per frame, as Adjust works out the current depth from the time of
 * the last change whenever the state is needed.
 */
#include "engine/ui/control.h"

#include "engine/base/run_state.h"

namespace qm {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.14f;
// A press shrinks a control by a share of its size, but a wide one by no more than a few units.
constexpr float kPressShrink = 0.08f;
constexpr float kMostUnitsShrunk = 26;
constexpr Color kPressedTint{0.84f, 0.84f, 0.88f, 1};

struct ClickSound {
    Signal<> signal;
};

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Add("interactable", usable);
    fields.Add("reacts", reacts);
    fields.Add("greysOut", greysOut);
    fields.Add("silent", silent);
    fields.Operation("SetInteractable", &Control::SetInteractable);
}

// With depth 0 and not pressed, Depth stays at 0, so the control is at rest when it is enabled
// again.
void Control::OnDisable() {
    pressed = false;
    depthAtChange = 0;
}

Signal<>& Control::OnClickSound() {
    return RunState<ClickSound>().signal;
}

float Control::Depth() const {
    const float elapsed = static_cast<float>(Time::RealNow() - changedAt);
    // Pressing adds and releasing subtracts: 0.025 seconds into a press from rest gives 0.5, and
    // so does 0.07 seconds after a release.
    return Clamp01(depthAtChange + elapsed / (pressed ? kPressSeconds : -kReleaseSeconds));
}

void Control::SetPressed(bool value) {
    if (pressed == value) return;
    // Depth depends on `changedAt` and `pressed`, so it is read before they change. A press during
    // a release goes on from the depth reached.
    depthAtChange = value ? Depth() : 1;  // Even the briefest tap is seen.
    changedAt = Time::RealNow();
    pressed = value;
}

void Control::Adjust(DrawState& state) const {
    if (!usable && greysOut) state.greyed = true;
    const float depth = reacts ? Depth() : 0;
    if (depth == 0) return;
    const Rect bounds = rect().bounds();
    // Up to 325 units wide the share of 0.08 holds; at 1000 units the limit makes it 0.026.
    const float scale = 1 - depth * std::min(kPressShrink, Ratio(kMostUnitsShrunk, bounds.size().x));
    const Vec2 center = node->ToWorld(bounds.center());
    // The shift by center * (1 - scale) keeps the centre where it is while the rest shrinks
    // towards it.
    state.view = state.view * Affine{{scale, 0}, {0, scale}, center * (1 - scale)};
    state.tint = state.tint * Lerp(kWhite, kPressedTint, depth);
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(usable);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (!usable) return;
    if (!silent) OnClickSound().EmitGuarded("click sound");
    OnTap(event);
}

}  // namespace qm
