#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace qm {

QM_ENUM(PathType, Linear, CatmullRom);

// A line through waypoints, straight or curved, measured so that it can be travelled at an even speed.
class Path {
public:
    // Raises without waypoints. A closed path runs on from the last waypoint to the first.
    Path(std::vector<Vec2> waypoints, PathType type, bool closed = false);

    float length() const { return marks.back(); }
    // How far along the path a waypoint lies.
    float DistanceTo(int waypoint) const;
    // The distance is clamped to the path.
    Vec2 PointAt(float distance) const;

private:
    Vec2 Waypoint(int index) const;
    Vec2 PointOnLeg(int leg, float t) const;

    std::vector<Vec2> waypoints;
    PathType type;
    bool closed;
    int marksPerLeg;
    std::vector<float> marks;  // The distance travelled at even steps of each leg's parameter.
};

}  // namespace qm
