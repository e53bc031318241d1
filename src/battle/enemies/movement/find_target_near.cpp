/*
 * Moves a mine through sinking, darting and blast. Each step first checks for expiry, then looks
 * for a near target, then moves according to `fireTarget` and `stop`. The blast state is set by
 * Fire and cleared by ReturnToPool, or by Begin when the object is used again.
 */
#include "battle/enemies/movement/find_target_near.h"

#include "battle/enemies/movement/targeting.h"
#include "battle/player/guns/bullet.h"
#include "battle/player/units/airplane.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace qm {
namespace {

constexpr float kGoneBelow = -6;
constexpr float kGoneAside = 5;
constexpr float kBlastRadius = 1;
constexpr float kBodyRadius = 0.15f;
constexpr std::string_view kWarning = "warning";

}  // namespace

QM_REGISTER(FindTargetNear);

void FindTargetNear::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("speedMove", speedMove);
    fields.Add("targetTag", targetTag);
    fields.Add("distanceFire", distanceFire);
    fields.Add("timeToDie", timeToDie);
    fields.Add("animator", animator);
}

void FindTargetNear::OnCreate() {
    bulletObject = static_cast<bool>(Get<Bullet>());
}

void FindTargetNear::Fire() {
    if (animator) animator->SetBool(kWarning, true);
    SetBlast(true);
}

void FindTargetNear::ReturnToPool() {
    SetBlast(false);
}

void FindTargetNear::Begin() {
    // It may have been cleared away in the middle of its blast.
    if (stop) SetBlast(false);
    target = nullptr;
    fireTarget = false;
    age = 0;
}

void FindTargetNear::Step(float dt) {
    age += dt;
    Expire();
    // Expire may just have pooled the object, and then nothing more may move it.
    if (!IsLive()) return;
    if (!fireTarget) Stalk();
    if (stop) return;
    // Stalk may have set the flag in this same step, so the dart starts without delay.
    fireTarget ? Advance(speed * dt) : Sink(speedMove * dt);
}

void FindTargetNear::Expire() {
    // A bullet that has darted flies on until it hits or is off the screen.
    const bool timeIsUp = age >= timeToDie && !(bulletObject && fireTarget);
    // Only a bullet with an animator goes off when its time is up; anything else is pooled below.
    const bool detonates = timeIsUp && bulletObject && animator;
    // Time stays up on the following steps, so without the test for `stop` the blast would be
    // fired again on each one.
    if (detonates && !stop) Fire();

    const Vec2 at = node->Position();
    // A detonating bomb is left in place for its blast, unless it is out of bounds.
    if ((timeIsUp && !detonates) || at.y < kGoneBelow || std::abs(at.x) > kGoneAside) {
        if (const Ref<PooledObject> pooled = Get<PooledObject>()) pooled->ReturnToPool();
    }
}

void FindTargetNear::Stalk() {
    SearchByTag(target, targetTag);
    if (!InSight(target)) return;
    const Vec2 way = target->node->Position() - node->Position();
    if (Length(way) > distanceFire) return;
    // A fraction of 1 turns it all the way at once, as the heading is not corrected during the
    // dart.
    TurnToward(way, 1);
    fireTarget = true;
    if (animator) animator->SetBool(kWarning, true);
}

void FindTargetNear::SetBlast(bool on) {
    // Set ahead of the early return, so the mine halts even without a collider.
    stop = on;
    const Ref<CircleCollider> collider = Get<CircleCollider>();
    if (!collider) return;
    collider->SetRadius(on ? kBlastRadius : kBodyRadius);
    // The collider is on only for the blast; closing it also brings the radius back from 1 to
    // 0.15.
    collider->SetEnabled(on);
}

}  // namespace qm
