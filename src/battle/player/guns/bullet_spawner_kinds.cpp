/*
 * Variants of the gun that each change a step or two of the base firing cycle. Some override
 * BulletAtIndex, to turn the muzzle before the base builds the bullet or to adjust the bullet
 * afterwards. Others override Fire, to pass a setting to a movement component or to place the
 * muzzle, and two of these never reach the base Fire, so they start no cycle.
 */
#include "battle/player/guns/bullet_spawner_kinds.h"

#include "battle/enemies/movement/find_target.h"
#include "battle/enemies/movement/find_target_near.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/guns/look_at_target.h"
#include "core/effects/node_motion.h"
#include "engine/animation/animator.h"
#include "engine/render/lines.h"

namespace qm {

namespace {

constexpr int kSpinDegrees = 45;
constexpr Vec2 kBottomLaunch{0, -5};

}  // namespace

QM_REGISTER(BulletSpawnerAddRotate);
QM_REGISTER(BulletSpawnerBombTarget);
QM_REGISTER(BulletSpawnerNuclear);
QM_REGISTER(BulletSpawnerRandom);
QM_REGISTER(BulletSpawnerSpeedTarget);
QM_REGISTER(BulletSpawnerSpeedTrap);
QM_REGISTER(LightningBulletSpawner);

void BulletSpawnerAddRotate::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Add("addRotate", addRotate);
    fields.Add("reset", reset);
}

void BulletSpawnerAddRotate::OnEnable() {
    // The count starts at -1, so the first two enablings leave the picture alone and the third is
    // the first to set its angle.
    if (!reset && enableCount > 0 && airplane && airplane->animator) {
        airplane->animator->node->SetRotation(kSpinDegrees);
    }
    ++enableCount;
}

Ref<Bullet> BulletSpawnerAddRotate::BulletAtIndex(int indexLevel, int indexConcurrent, bool present) {
    // Must precede the base call, whose aim may read the muzzle's rotation. It runs per bullet,
    // not per volley: with `reset` off, addRotate 15 and a fan of three, the muzzle turns 45
    // degrees each volley.
    muzzle().Rotate(addRotate);
    if (reset) {
        // Later shots then turn the muzzle by nothing.
        addRotate = 0;
    } else {
        Run(Spin());
    }
    return BulletSpawner::BulletAtIndex(indexLevel, indexConcurrent, present);
}

// A degree at a time, over half of the longest pause.
Routine BulletSpawnerAddRotate::Spin() {
    for (int i = 0; i < kSpinDegrees; ++i) {
        // With fireMaxSpeed 2 each step waits 2/90 s, so the 45 steps take about 1 s.
        co_await Seconds(fireMaxSpeed / (2 * kSpinDegrees));
        if (airplane.As<EnemyAirplane>() && airplane->animator) airplane->animator->node->Rotate(1);
    }
}

void BulletSpawnerBombTarget::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Add("findTargetBomb", findTargetBomb);
}

void BulletSpawnerBombTarget::Fire(bool present) {
    if (findTargetBomb) findTargetBomb->speedMoveBomb = widthLaser;
    BulletSpawner::Fire(present);
}

void BulletSpawnerNuclear::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Add("startInBackMap", startInBackMap);
}

void BulletSpawnerNuclear::Fire(bool /*present*/) {
    if (startInBackMap) muzzle().SetPosition(kBottomLaunch);
    BulletSpawner::Fire(false);
}

void BulletSpawnerSpeedTarget::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Add("findTargetNear", findTargetNear);
}

void BulletSpawnerSpeedTarget::Fire(bool /*present*/) {
    if (findTargetNear) findTargetNear->speed = bulletSpeed;
}

void BulletSpawnerSpeedTrap::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Add("rotateObject", rotateObject);
}

void BulletSpawnerSpeedTrap::Fire(bool /*present*/) {
    if (rotateObject) rotateObject->speed = bulletSpeed;
}

void LightningBulletSpawner::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Add("materials", materials);
}

Ref<Bullet> LightningBulletSpawner::BulletAtIndex(int indexLevel, int indexConcurrent, bool present) {
    // Slot 0 fires even without a target; each further slot needs its own. Five slots and two
    // targets give two bolts.
    if (indexLevel != 0 && indexLevel >= Count(targets)) return nullptr;
    const Ref<Bullet> bolt = BulletSpawner::BulletAtIndex(indexLevel, indexConcurrent, present);
    if (!bolt) return nullptr;
    // Replaces the damage set by the base, leaving bulletDamageLevel out. Five slots of 30 make
    // 150: two targets take 75 each, a lone bolt carries all 150, and with five or more targets
    // each bolt keeps 30. Integer division drops any remainder.
    bolt->bulletDamage =
        SaturatingMultiply(bulletLevel, bulletDamage) / Clamp(Count(targets), 1, bulletLevel);

    if (const Ref<LaserBullet> laser = bolt.As<LaserBullet>()) {
        if (!materials.empty()) laser->lineRenderer->SetPicture(materials[indexLevel % materials.size()]);
        const Ref<LookAtTarget> aim = laser->Get<LookAtTarget>();
        // The check at the top keeps this index within a list that is not empty.
        if (aim && !targets.empty()) aim->target = targets[indexLevel];
    }
    return bolt;
}

}  // namespace qm
