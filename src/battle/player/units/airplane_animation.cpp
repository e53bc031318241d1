/*
 * Drives a skeleton on two tracks: OnEnable starts the looping idle on one, and PlayOnce puts
 * single animations on the other, so that starting one does not replace the idle.
 */
#include "battle/player/units/airplane_animation.h"

#include "engine/animation/skeleton.h"

namespace qm {

namespace {

constexpr int kActionTrack = 0;
constexpr int kIdleTrack = 1;

}  // namespace

QM_REGISTER(AirplaneAnimationComponent);
QM_REGISTER(AirplaneHitAndAttackAnimation);

void AirplaneAnimationComponent::Describe(Fields& fields) {
    fields.Require("skeletonAnimation", skeletonAnimation);
}

void AirplaneHitAndAttackAnimation::Describe(Fields& fields) {
    AirplaneAnimationComponent::Describe(fields);
    fields.Require("idle", idle);
    fields.Add("enemyAttack", enemyAttack);
    fields.Add("gunFire", gunFire);
}

void AirplaneHitAndAttackAnimation::OnEnable() {
    // A frame later, because the skeleton may be enabled after this.
    After(NextFrame(), [this] { skeletonAnimation->SetAnimation(kIdleTrack, idle, true); });
}

void AirplaneHitAndAttackAnimation::PlayOnce(const std::string& animation) {
    // Describe does not require enemyAttack or gunFire; a trigger whose name is empty does
    // nothing.
    if (!animation.empty()) skeletonAnimation->SetAnimation(kActionTrack, animation, false);
}

}  // namespace qm
