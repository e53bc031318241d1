#pragma once

#include "engine/render/picture_renderer.h"

namespace qm {

// A small gauge in the world, such as an enemy's health. It stays level, and at its offset from its parent,
// however the parent turns.
class WorldBar : public PictureRenderer {
public:
    WorldBar();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Draw(DrawList& list, const Affine& view) override;

    float value() const { return current; }
    void SetValue(float value) { current = Clamp(value, 0, maximum); }
    float maxValue() const { return maximum; }
    void SetMaxValue(float value);

    Vec2 size{0.6f, 0.075f};

private:
    Color backColor = Color::Hex(0x0a1428, 0.85f);
    float current = 1;
    float maximum = 1;
};

}  // namespace qm
