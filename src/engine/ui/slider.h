#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace qm {

class Image;

// Shows a value between two bounds by the length of its fill. On its own it is a bar that touches pass
// through; with a SliderGrip beside it the player can move it.
class Slider : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    float value() const { return current; }
    // Keeps the value within the bounds, and raises `onValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const { return InverseLerp(low, high, current); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(low, high, fraction)); }
    float minValue() const { return low; }
    void SetMinValue(float value);
    float maxValue() const { return high; }
    void SetMaxValue(float value);

    // Both are anchored within their parent, which is the length that the value runs over.
    Ref<Image> fill;
    Ref<UiRect> handle;
    Signal<float> onValueChanged;

private:
    void ShowValue();

    float low = 0;
    float high = 1;
    float current = 0;
    bool wholeNumbers = false;
};

// Lets the player set the Slider on its node by tapping or dragging.
class SliderGrip : public Widget, public PointerHandler, public DragHandler {
public:
    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace qm
