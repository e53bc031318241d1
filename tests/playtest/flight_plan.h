// The autopilot's judgement: what it sees of a battle, and where it decides to go.
#pragma once

#include <vector>

#include "engine/base/rect.h"

namespace qm {

// Something that hurts: every point within `radius` of a line, which for a bullet or a plane is just a point.
struct Threat {
    // The room between it and a plane at a point; negative when they touch.
    float GapTo(Vec2 point) const;

    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float radius = 0;
    Vec2 velocity{0, 0};
};

struct Situation {
    Vec2 position{0, 0};
    Vec2 goal{0, 0};  // Where it would be if nothing were in the way.
    Rect area;
    std::vector<Threat> threats;
};

struct FlightPlan {
    static constexpr float kSpeed = 6;  // A brisk thumb, in world units a second.

    Vec2 destination{0, 0};
    float danger = 0;  // About 1 for each threat that it expects to be hit by all the same.
};

// The best of a few short, straight moves, with every threat assumed to keep its course.
FlightPlan PlanFlight(const Situation& situation);

}  // namespace qm
