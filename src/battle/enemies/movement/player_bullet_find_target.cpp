/*
 * Turns toward a visible target while the follow time lasts, and advances in every step whether it
 * has one or not.
 */
#include "battle/enemies/movement/player_bullet_find_target.h"

#include "battle/enemies/movement/targeting.h"
#include "battle/player/units/airplane.h"

namespace qm {

QM_REGISTER(PlayerBulletFindTarget);

void PlayerBulletFindTarget::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("targetTag", targetTag);
    fields.Add("findTargetTimes", findTargetTimes);
    fields.Add("timeMaxFollowTarget", timeMaxFollowTarget);
}

void PlayerBulletFindTarget::Begin() {
    target = nullptr;
    findTargetCount = 0;
    timeFollowCount = 0;
}

void PlayerBulletFindTarget::Step(float dt) {
    // The count rises only when a search finds something, so steps with nothing to find use up no
    // tries.
    if (findTargetCount < findTargetTimes && SearchByTag(target, targetTag)) ++findTargetCount;
    // Runs from the launch, not from the moment a target is found.
    timeFollowCount += dt;
    if (timeFollowCount <= timeMaxFollowTarget && InSight(target)) {
        // The speed sets the turning rate too.
        TurnToward(target->node->Position() - node->Position(), speed * dt);
    }
    Advance(speed * dt);
}

}  // namespace qm
