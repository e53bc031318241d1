#pragma once

#include "engine/base/rect.h"

namespace qm {

// What the main camera sees of the world; in a scene without one, what a battle camera would.
Rect PlayArea();

// A point on the border is not inside.
inline bool IsInside(const Rect& area, Vec2 point) {
    return point.x > area.min.x && point.x < area.max.x && point.y > area.min.y && point.y < area.max.y;
}

}  // namespace qm
