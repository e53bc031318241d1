/*
 * Two movers that place the node directly instead of advancing it along its heading.
 */
#include "battle/enemies/movement/simple_moves.h"

namespace qm {

QM_REGISTER(MoveCircle);
QM_REGISTER(Falling);

void MoveCircle::Step(float dt) {
    const Ref<Node> parent = node->Parent();
    if (!parent) return;
    node->SetPosition(parent->Position() + Rotated(node->Position() - parent->Position(), speed * dt));
    // Turning by the orbit's own angle keeps the same side toward the parent.
    node->Rotate(speed * dt);
}

void Falling::Step(float dt) {
    node->SetRotation(-90);
    node->Move({0, -speed * dt});
}

}  // namespace qm
