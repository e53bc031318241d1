/*
 * Moves a node by its velocity in each fixed step, slowed by drag, and turns forces into changes
 * of that velocity.
 */
#include "engine/physics/rigid_body.h"

namespace qm {

QM_REGISTER(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields.Add("velocity", velocity);
    fields.Add("mass", mass);
    fields.Add("drag", drag);
}

void RigidBody::OnFixedStep() {
    if (velocity == Vec2(0)) return;
    // Dividing keeps a positive drag, however large, from turning the velocity round.
    velocity /= 1 + drag * Time::kFixedStep;
    node->Move(velocity * Time::kFixedStep);
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    velocity += force * Ratio(mode == ForceMode::Force ? Time::kFixedStep : 1, mass);
}

}  // namespace qm
