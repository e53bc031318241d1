// A gizmo for a level's ground: from its object it looks straight down for the first collider below, marks
// where it touches and where a ball of its size would come to rest, and on a slope too steep to stand on
// where the ball would slide to. The battle is flat, so the ball is the circle of the object's collider.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qm {

class LineRenderer;

class DebugSphereCast : public Component {
public:
    static constexpr float kReach = 50;
    static constexpr float kCross = 0.5f;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float radius = 0;
    std::optional<Vec2> hitPosition;
    std::optional<Vec2> hitSphereCenter;
    std::optional<Vec2> slidePosition;
    float slopeLimit = 80;  // Degrees from straight up.

private:
    Ref<LineRenderer> Cross(Color color);
    static void Place(const Ref<LineRenderer>& cross, const std::optional<Vec2>& at);

    Ref<LineRenderer> hitCross, centreCross, slideCross;
};

}  // namespace qm
