#pragma once

#include "engine/tween/visual.h"
#include "engine/ui/widget.h"

namespace qm {

// Fades, disables or makes untouchable its node and everything below it.
class Group : public Widget, public Visual {
public:
    void Describe(Fields& fields) override;
    void Adjust(DrawState& state) const override { state.tint.a *= opacity; }

    bool CoversChildren() const override { return true; }
    Color color() const override { return kWhite.WithAlpha(opacity); }
    void SetColor(Color color) override { opacity = Clamp01(color.a); }
    // Without it the controls below ignore touches, though they look the same and are still in the way.
    bool interactable() const { return usable; }
    void SetInteractable(bool value) { usable = value; }
    // Without it touches pass through to what lies behind.
    bool blocksInput() const { return touchable; }
    void SetBlocksInput(bool value) { touchable = value; }

private:
    float opacity = 1;
    bool usable = true;
    bool touchable = true;
};

// Cuts the nodes below it, and their touches, down to its rectangle.
class Mask : public Widget {
public:
    bool ClipsChildren() const override { return true; }
};

// Keeps touches on its rectangle from whatever lies behind it, its own ancestors included.
class Blocker : public Widget {
public:
    void Describe(Fields& fields) override { fields.Add("opaque", opaque); }
    bool TakesTouches() const override { return true; }

    // Nothing behind it can be seen either.
    bool opaque = false;
};

}  // namespace qm
