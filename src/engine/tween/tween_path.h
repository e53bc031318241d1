#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qm {

// A route kept on a template: waypoints and the manner of travelling them, for other nodes to be sent along.
class TweenPath : public Component {
public:
    void Describe(Fields& fields) override;

    // Sends a node along the waypoints, shifted by `offset`, at `speed` units a second, with this route's
    // ease, loops and orientation. `lookAt` is whom to face when the orientation is `LookAtTransform`.
    Tween Send(Ref<Node> traveller, float speed, Vec2 offset = {0, 0}, Ref<Node> lookAt = {}) const;

    std::vector<Vec2> wps;
    PathOptions options;
    Ease easeType = Ease::Linear;
    Curve easeCurve;  // Takes the place of `easeType` when it has keys.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
};

}  // namespace qm
