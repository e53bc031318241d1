/*
 * Runs a skill on a countdown: Activate sets the time left, and a single routine spends it step by
 * step, calling the subclass's hooks for the item, the warning and the end. Deactive takes the
 * same exit early. One subclass swaps its parent's collider for a shield, the other launches
 * missiles, whose setup LaunchMissle shares with outside callers.
 */
#include "battle/player/skills/timed_skill.h"

#include "battle/enemies/movement/find_target.h"
#include "battle/player/guns/bullet.h"
#include "battle/player/units/airplane.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

constexpr float kWarningSeconds = 2;
// Compared with squared lengths, which spares a root; the reach is about 31.6 units.
constexpr float kMissleRangeSquared = 1000;

void SetColliderEnabled(Ref<Node> node, bool enabled) {
    if (const Ref<Collider> collider = node ? node->Get<Collider>() : nullptr) collider->SetEnabled(enabled);
}

Ref<Airplane> NearestEnemy(Vec2 from) {
    Ref<Airplane> nearest;
    float best = kMissleRangeSquared;
    for (const Node* enemy : Scenes::WithTag(Constants::kTagEnemy)) {
        const float squared = SquaredLength(enemy->Position() - from);
        // Each enemy must beat the best so far, and the first one the range itself. Tagged nodes
        // without an Airplane are passed over, and the result is null if none is left.
        if (squared >= best || !enemy->Get<Airplane>()) continue;
        best = squared;
        nearest = enemy->Get<Airplane>();
    }
    return nearest;
}

}  // namespace

QM_REGISTER(ShieldSpawner);
QM_REGISTER(MissleSpawner);

void TimedSkill::Describe(Fields& fields) {
    fields.Add("timeStep", timeStep);
    fields.Operation("Activate", &TimedSkill::Activate);
}

void TimedSkill::Activate(float duration) {
    remainTime = duration;
    if (!fireRoutine.IsRunning()) fireRoutine = Run(StartFiring());
}

void TimedSkill::Deactive() {
    // Stopped first, so that no further item can follow EndSkill. EndSkill runs even when nothing
    // was active, so it must bear that.
    fireRoutine.Stop();
    EndSkill();
    remainTime = 0;
}

Routine TimedSkill::StartFiring() {
    while (remainTime > 0) {
        GenerateItem();
        // The step is paid before the wait. A duration of 5 with a step of 2 makes items at 0, 2
        // and 4 seconds, warns from 4 and ends at 6.
        remainTime -= timeStep;
        co_await Seconds(timeStep);
        // The other branch matters when Activate refills the time during a warning.
        remainTime < kWarningSeconds ? WarningEndSkill() : StopWarningEndSkill();
    }
    EndSkill();
}

void ShieldSpawner::Describe(Fields& fields) {
    TimedSkill::Describe(fields);
    fields.Require("shield", shield);
}

void ShieldSpawner::GenerateItem() {
    // Checked at every step, so a shield hidden in the meantime comes back at the next one.
    if (!shield->IsActive()) SetShielded(true);
}

void ShieldSpawner::WarningEndSkill() {
    SetAnimatorFlag(Constants::kAnimParamWarningEnd, true);
}

void ShieldSpawner::StopWarningEndSkill() {
    SetAnimatorFlag(Constants::kAnimParamWarningEnd, false);
}

void ShieldSpawner::EndSkill() {
    StopWarningEndSkill();
    SetShielded(false);
}

// Keeps the two colliders opposite: the parent's is off while the shield's is on. A missing parent
// or collider is skipped.
void ShieldSpawner::SetShielded(bool shielded) {
    shield->SetActive(shielded);
    SetAnimatorFlag(Constants::kAnimParamActivate, shielded);
    SetColliderEnabled(node->Parent(), !shielded);
    SetColliderEnabled(shield, shielded);
}

void ShieldSpawner::SetAnimatorFlag(std::string_view name, bool value) {
    if (const Ref<Animator> animator = shield->Get<Animator>()) animator->SetBool(name, value);
}

void MissleSpawner::Describe(Fields& fields) {
    TimedSkill::Describe(fields);
    fields.Require("misslePrefab", misslePrefab);
    fields.Add("bulletDamage", bulletDamage);
}

void MissleSpawner::GenerateItem() {
    const Ref<FindTarget> homing = LaunchMissle(*misslePrefab, *node, bulletDamage)->Get<FindTarget>();
    homing->target = NearestEnemy(node->Position());
    // With no enemy in reach, target is null and the tag stays as it was.
    if (homing->target) homing->targetTag = Constants::kTagEnemy;
}

// The prefab must carry a FindTarget, which is read here for the speed. Instances come from a
// pool, so whatever a launch depends on has to be set again each time.
Ref<Bullet> LaunchMissle(Bullet& prefab, const Node& from, int damage) {
    const Ref<Bullet> missle = prefab.GetPooledInstance<Bullet>(from.Position(), from.Rotation());
    missle->canHit = false;
    missle->bulletDamage = damage;
    missle->SelectMover(BulletMoveType::None, prefab.Get<FindTarget>()->speed);
    return missle;
}

}  // namespace qm
