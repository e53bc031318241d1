#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace qm {

// Looks at the world from its node. Viewport points run from (0, 0) at the bottom left of its view to (1, 1).
class Camera : public Component {
public:
    static constexpr int kOrder = -1000;  // so that creation hooks find it
    static constexpr float kDefaultHalfHeight = 5;

    // The camera that was enabled last; empty when there is none.
    static Ref<Camera> Main();
    // World to screen space for a scene without a camera.
    static Affine DefaultView();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Where on the screen the view lies, and its width divided by its height.
    Rect ScreenRect() const;
    float aspect() const;
    // What the camera sees of the world.
    Rect WorldBounds() const;
    // Strictly inside the view.
    bool IsVisible(Vec2 worldPoint) const;

    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    // World to screen space, for drawing.
    Affine View() const;
    // Moves the drawn picture, in world units, and none of the conversions.
    void SetLensShift(Vec2 shift) { lensShift = shift; }

    float halfHeight = kDefaultHalfHeight;
    Color background = Color::Hex(0x080f20);
    Rect viewport = kUnitRect;  // in fractions of the screen

private:
    Vec2 ViewSize() const { return Vec2(aspect(), 1) * (2 * halfHeight); }

    Vec2 lensShift{0, 0};
};

}  // namespace qm
