/*
 * Lists colliders tagged as enemies when they enter and erases them when they leave; erasing one
 * that was never listed changes nothing.
 */
#include "battle/player/units/active_airplane_zone.h"

#include "data/constants.h"
#include "engine/physics/collider.h"

namespace qm {

QM_REGISTER(ActiveAirplaneZone);

void ActiveAirplaneZone::OnContactEnter(Collider& other) {
    if (other.node->HasTag(Constants::kTagEnemy)) planes.push_back(&other);
}

void ActiveAirplaneZone::OnContactExit(Collider& other) {
    std::erase(planes, Ref<Collider>(&other));
}

}  // namespace qm
