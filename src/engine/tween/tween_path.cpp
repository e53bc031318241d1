/*
 * Stores a route read from content and turns it into a speed-based Follow tween for whichever node
 * is sent along it.
 */
#include "engine/tween/tween_path.h"

namespace qm {

QM_REGISTER(TweenPath);

void TweenPath::Describe(Fields& fields) {
    fields.Require("wps", wps);
    fields.Add("pathType", options.pathType);
    fields.Add("isClosedPath", options.isClosedPath);
    fields.Add("isLocal", options.isLocal);
    fields.Add("orientType", options.orientType);
    fields.Add("lookAhead", options.lookAhead);
    fields.Add("lookAtPosition", options.lookAtPosition);
    fields.Add("forwardAngle", options.forwardAngle);
    fields.Add("easeType", easeType);
    fields.Add("easeCurve", easeCurve);
    fields.Add("loops", loops);
    fields.Add("loopType", loopType);
}

Tween TweenPath::Send(Ref<Node> traveller, float speed, Vec2 offset, Ref<Node> lookAt) const {
    // The route is shared by all who are sent along it, so the offset goes into a copy: (2, 3)
    // shifted by (1, 0) is travelled as (3, 3) while `wps` keeps (2, 3).
    std::vector<Vec2> waypoints = wps;
    for (Vec2& waypoint : waypoints) waypoint += offset;
    PathOptions manner = options;
    manner.lookAtTransform = lookAt;
    return Tween::Follow(traveller, std::move(waypoints), speed, manner)
        .SpeedBased()
        .Eased(easeType)
        .Eased(easeCurve)
        .Looped(loops, loopType);
}

}  // namespace qm
