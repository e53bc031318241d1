/*
 * Keeps a number between two bounds and shows it by moving the anchors of the fill and the handle.
 * The setters end in SetValueWithoutNotify, which rounds, clamps and redraws. SliderGrip turns a
 * pointer position into a fraction of the track and hands it to the Slider on its own node.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace qm {

QM_REGISTER(Slider);
QM_REGISTER(SliderGrip);

void Slider::Describe(Fields& fields) {
    fields.Add("minValue", low);
    fields.Add("maxValue", high);
    fields.Add("value", current);
    fields.Add("wholeNumbers", wholeNumbers);
    fields.Add("fill", fill);
    fields.Add("handle", handle);
    fields.Add("onValueChanged", onValueChanged);
    fields.Operation("SetValue", &Slider::SetValue);
    fields.Operation("SetMaxValue", &Slider::SetMaxValue);
}

void Slider::OnCreate() {
    Widget::OnCreate();
    ShowValue();
}

void Slider::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: 12 on a slider already at its maximum of
    // 10 raises nothing.
    if (current != before) onValueChanged.Emit(current);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes last, so rounding cannot carry the value past a bound. By default nearbyint
    // takes halves to the even number: 2.5 becomes 2.
    current = Clamp(wholeNumbers ? std::nearbyint(value) : value, low, high);
    ShowValue();
}

void Slider::SetMinValue(float value) {
    low = value;
    // Setting the same value again clamps it to the new bound, with an event if it moves, and
    // redraws it, since its fraction may differ even if it stays.
    SetValue(current);
}

void Slider::SetMaxValue(float value) {
    high = value;
    SetValue(current);
}

void Slider::ShowValue() {
    const float fraction = normalizedValue();
    if (fill) {
        // At zero the fill is switched off and keeps its old anchor.
        fill->SetEnabled(fraction > 0);
        if (fraction > 0) fill->rect().SetAnchor({{0, 0}, {fraction, 1}, {0, 0.5f}});
    }
    if (handle) handle->SetAnchor({{fraction, 0.5f}, {fraction, 0.5f}});
}

bool SliderGrip::WantsDrag(const PointerEvent& event) const {
    return std::abs(event.delta.x) >= std::abs(event.delta.y);
}

void SliderGrip::OnDrag(const PointerEvent& event) {
    const Ref<Slider> slider = Get<Slider>();
    // Measures along the rectangle in which the handle is anchored, so that the handle lands under
    // the finger. On a track from -100 to 100, x = 50 gives 0.75.
    const Ref<UiRect> track =
        slider->handle ? slider->handle->node->Parent()->GetInParents<UiRect>() : &rect();
    const Rect bounds = track->bounds();
    slider->SetNormalizedValue(
        InverseLerp(bounds.min.x, bounds.max.x, track->node->ToLocal(event.position).x));
}

}  // namespace qm
