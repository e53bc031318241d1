/*
 * Measures a line through waypoints once and then answers where on it a travelled distance lies.
 * The constructor walks the legs in even parameter steps and stores the running length, and the
 * lookups search that table. Measuring and lookup share one leg formula, so they agree on the
 * shape.
 */
#include "engine/tween/path.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/tween/curve.h"

namespace qm {
namespace {

constexpr int kMarksPerCurvedLeg = 32;

}  // namespace

Path::Path(std::vector<Vec2> points, PathType type, bool closed)
    : waypoints(std::move(points)),
      type(type),
      closed(closed),
      marksPerLeg(type == PathType::Linear ? 1 : kMarksPerCurvedLeg),
      marks{0} {
    if (waypoints.empty()) Fail("A path needs a waypoint");
    const int legs = static_cast<int>(waypoints.size()) - (closed ? 0 : 1);
    Vec2 last = waypoints.front();
    for (int leg = 0; leg < legs; ++leg) {
        for (int mark = 1; mark <= marksPerLeg; ++mark) {
            const Vec2 point = PointOnLeg(leg, static_cast<float>(mark) / marksPerLeg);
            marks.push_back(marks.back() + glm::distance(last, point));
            last = point;
        }
    }
}

float Path::DistanceTo(int waypoint) const {
    return marks.at(waypoint * marksPerLeg);
}

Vec2 Path::PointAt(float distance) const {
    if (distance <= 0) return waypoints.front();
    // Takes the first mark strictly beyond the distance, so marks that coincide, as on repeated
    // waypoints, are skipped and the division below never meets a step of zero.
    const auto next = std::upper_bound(marks.begin(), marks.end(), distance);
    if (next == marks.end()) return closed ? waypoints.front() : waypoints.back();
    const int mark = static_cast<int>(next - marks.begin()) - 1;
    const float beyond = (distance - marks[mark]) / (*next - marks[mark]);
    // With 32 marks a leg, mark 40 means leg 1 at parameter (8 + beyond) / 32.
    return PointOnLeg(mark / marksPerLeg, (mark % marksPerLeg + beyond) / marksPerLeg);
}

// An open path is continued straight on past its ends, which gives the end legs their tangents.
Vec2 Path::Waypoint(int index) const {
    const int count = static_cast<int>(waypoints.size());
    // Curved legs ask for indices from -1 to count + 1, and adding the count first keeps the
    // remainder from going negative.
    if (closed) return waypoints[(index + count) % count];
    if (index < 0) return 2.0f * waypoints[0] - waypoints[1];
    if (index >= count) return 2.0f * waypoints[count - 1] - waypoints[count - 2];
    return waypoints[index];
}

Vec2 Path::PointOnLeg(int leg, float t) const {
    const Vec2 from = Waypoint(leg);
    const Vec2 to = Waypoint(leg + 1);
    if (type == PathType::Linear) return glm::mix(from, to, t);
    // A tangent is half the way between a waypoint's two neighbours, so adjoining legs share it
    // and meet without a corner.
    return Hermite(from, (to - Waypoint(leg - 1)) / 2.0f, to, (Waypoint(leg + 2) - from) / 2.0f, t);
}

}  // namespace qm
