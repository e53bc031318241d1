/*
 * Varies the base bullet by overriding its activation, culling margin, contact or damage. The
 * kinds that replace OnContactEnter skip the base's return to the pool: the endless skill flies on
 * through what it hits, and the meteor stops only at a player's shield. BulletPlane4UpgradeGun
 * works out damage by distance, and PreBullet gives way to a pooled spawner when its fuse ends or
 * it hits something.
 */
#include "battle/player/guns/bullet_kinds.h"

#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/units/airplane.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr float kEnemyBulletSideMargin = 0.5f;
constexpr float kEndlessBossShare = 0.05f;

}  // namespace

QM_REGISTER(BulletBomp);
QM_REGISTER(BulletEnemy);
QM_REGISTER(BulletEndlessSkill);
QM_REGISTER(BulletMeteor);
QM_REGISTER(BulletPlane4UpgradeGun);
QM_REGISTER(PreBullet);

void BulletBomp::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Add("mesh", mesh);
}

void BulletBomp::OnEnable() {
    Bullet::OnEnable();
    // Runs on every activation, since a pooled bullet returns with whatever state its last flight
    // left.
    if (mesh) mesh->Rebind();
}

void BulletEnemy::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Add("indexBoundary", indexBoundary);
}

Vec2 BulletEnemy::CullingMargin() const {
    // An indexBoundary of 1 keeps the bullet in play 1.5 past the sides and 1 past the top and
    // bottom. This override does not consult notCheckDestroy.
    return Vec2(indexBoundary + kEnemyBulletSideMargin, indexBoundary);
}

void BulletEndlessSkill::OnContactEnter(Collider& other) {
    if (IsSensor(other)) return;
    if (const Ref<Airplane> plane = other.Get<Airplane>()) {
        const bool isBoss = plane->airplaneType == AirplaneType::Boss;
        // The damage is set from the plane touched: a boss with 2000 maximum health takes 100, any
        // other plane its full maximum.
        bulletDamage = isBoss ? ToInt(plane->maxHealthPoint * kEndlessBossShare) : plane->maxHealthPoint;
    }
    HitObject(*other.node);
}

void BulletMeteor::OnContactEnter(Collider& other) {
    if (IsSensor(other)) return;
    HitObject(*other.node);
    // The hit is dealt before this test, so a shield takes the damage as well as ending the
    // meteor.
    if (other.node->layer != Constants::kLayerPlayerShield) return;
    DisplayAttackEffect();
    ReturnToPool();
}

void BulletPlane4UpgradeGun::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Require("distanceTotakeDama", distanceTotakeDama);
    fields.Require("ratioDama", ratioDama);
}

void BulletPlane4UpgradeGun::HitObject(Node& target) {
    const Ref<IHitable> victim = target.Get<IHitable>();
    // Unlike the base, a bullet without a host does no damage at all here.
    if (!victim || !host) return;
    const float damage = DamageTo(target);
    Credit(*host, victim->GetHP(), damage);
    victim->Hit(FloorToInt(damage));
}

float BulletPlane4UpgradeGun::DamageTo(const Node& target) const {
    const Ref<Airplane> plane = target.Get<Airplane>();
    // Against a boss the first ratio is the whole damage, not a factor.
    if (target.HasTag(Constants::kTagEnemy) && plane && plane->airplaneType == AirplaneType::Boss) {
        return ratioDama.at(0);
    }
    const float distance = Distance(node->Position(), target.Position());
    for (int i = 0; i < Count(distanceTotakeDama); ++i) {
        // The first limit that fits wins, so the distances must ascend, and each needs a ratio at
        // the same index. The last ratio is a common factor: with limits 1 and 2, ratios 2, 1.5
        // and 1.2, and damage 10, a target at 1.5 takes 1.5 * 10 * 1.2 = 18. Beyond the last limit
        // it takes the plain 10.
        if (distance <= distanceTotakeDama[i]) return ratioDama.at(i) * bulletDamage * ratioDama.back();
    }
    return bulletDamage;
}

void PreBullet::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Add("flyTimeMax", flyTimeMax);
    fields.Add("flyTimeMin", flyTimeMin);
    fields.Add("damaPercent", damaPercent);
    fields.Require("bulletSpawnerPrefab", bulletSpawnerPrefab);
}

void PreBullet::OnEnable() {
    Bullet::OnEnable();
    Run(BurnFuse());
}

Routine PreBullet::BurnFuse() {
    co_await Seconds(Random::Float(flyTimeMin, flyTimeMax));
    // Blast shows no effect itself, so the fuse does it first.
    DisplayAttackEffect();
    Blast();
}

void PreBullet::HitObject(Node& target) {
    // The target takes this bullet's own damage before the spawner fires.
    Bullet::HitObject(target);
    Blast();
}

void PreBullet::Blast() {
    const auto gun =
        bulletSpawnerPrefab->GetPooledInstance<BulletSpawner>(node->Position(), node->Rotation());
    // The spawner comes from a pool, so its damage, owner and wave are set anew before it fires.
    // damaPercent is a factor: 0.5 of 30 gives 15.
    gun->bulletDamage = ToInt(damaPercent * bulletDamage);
    gun->airplane = host;
    gun->waveIndex = waveIndex;
    gun->Fire(false);
    // Returning comes last, after position, host and wave have been handed over.
    ReturnToPool();
}

}  // namespace qm
