/*
 * Puts a node at its starting x, keeps its y, and leaves an endless sideways tween running on it.
 */
#include "shell/map/move_map.h"

#include "engine/tween/tween.h"

namespace qm {

QM_REGISTER(MoveMap);

void MoveMap::Describe(Fields& fields) {
    fields.Add("startPosition", startPosition);
    fields.Add("endPosition", endPosition);
    fields.Add("time", time);
    fields.Add("loop", loop);
}

void MoveMap::OnCreate() {
    node->SetLocalPosition({startPosition.x, node->LocalPosition().y});
    const Tween there = Tween::LocalMoveX(node, endPosition.x, time);
    // The single leg repeats by itself here; the way back is built only for loop.
    if (!loop) return void(there.Looped(Tween::kForever));
    Tween::Sequence(node)
        .Append(there)
        .Append(Tween::LocalMoveX(node, startPosition.x, time))
        .Looped(Tween::kForever);
}

}  // namespace qm
