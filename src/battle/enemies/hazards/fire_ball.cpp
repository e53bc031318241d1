/*
 * Runs a timed barrage. Enabling the plane writes its pauses and bullet speed into its guns and
 * starts a routine that ends the fire and later pools the plane. The spawner draws one weighted
 * index for each burst, which picks the prefab and also scales the damage and health of every ball
 * in it.
 */
#include "battle/enemies/hazards/fire_ball.h"

#include "battle/player/guns/bullet.h"
#include "core/util/util_hub.h"

namespace qm {

QM_REGISTER(FireBallAirplane);
QM_REGISTER(FireBallBulletSpawner);

void FireBallAirplane::Describe(Fields& fields) {
    Airplane::Describe(fields);
    fields.Add("bulletSpawners", bulletSpawners);
    fields.Add("timeStopFire", timeStopFire);
    fields.Add("timeToDie", timeToDie);
    fields.Add("timeFireMin", timeFireMin);
    fields.Add("timeFireMax", timeFireMax);
    fields.Add("bonusSpeedBullet", bonusSpeedBullet);
}

void FireBallAirplane::OnCreate() {
    Airplane::OnCreate();
    // Taken once, before OnEnable first writes to the guns, and in the same order as
    // `bulletSpawners`, since OnEnable pairs the two by index.
    for (const Ref<BulletSpawner> gun : bulletSpawners) gunSpeeds.push_back(gun->bulletSpeed);
}

// Each time it comes from the pool; the bonus goes on the gun's own speed, so that it does not pile up.
void FireBallAirplane::OnEnable() {
    Airplane::OnEnable();
    Fire(false);
    Run(Live());
    node->SetPosition({0, 0});
    for (int i = 0; i < Count(bulletSpawners); ++i) {
        BulletSpawner& gun = *bulletSpawners[i];
        gun.fireMaxSpeed = timeFireMax;
        gun.fireMinSpeed = timeFireMin;
        // A gun of speed 3 with a bonus of 1 fires at 4 on every use, not at 5 on the second.
        gun.bulletSpeed = gunSpeeds.at(i) + bonusSpeedBullet;
    }
}

void FireBallAirplane::Fire(bool /*aPresent*/) {
    node->SetTag(ToString(airplaneType));
    for (const Ref<BulletSpawner> gun : bulletSpawners) {
        // Copied at each call, so a change in the plane's damage reaches the guns only when it
        // fires again.
        gun->bulletDamage = bulletDamage;
        gun->Fire(false);
    }
}

void FireBallAirplane::CeaseFire() {
    for (const Ref<BulletSpawner> gun : bulletSpawners) gun->CeaseFire();
}

Routine FireBallAirplane::Live() {
    co_await Seconds(timeStopFire);
    CeaseFire();
    // Counted from the cease-fire: with the defaults of 10 and 10, the plane leaves after 20
    // seconds.
    co_await Seconds(timeToDie);
    ReturnToPool();
}

void FireBallBulletSpawner::Describe(Fields& fields) {
    BulletSpawner::Describe(fields);
    fields.Require("FireBallbulletPrefab", fireBallbulletPrefab);
    fields.Require("rateSpawnerBall", rateSpawnerBall);
}

int FireBallBulletSpawner::RandomBall() const {
    // The index drawn from the weights is used on the prefabs, so both lists must keep the same
    // order.
    return UtilHub::RandomElementByWeight(rateSpawnerBall);
}

void FireBallBulletSpawner::BeginBurst() {
    ball = RandomBall();
    bulletPrefab = fireBallbulletPrefab.at(ball);
}

Ref<Bullet> FireBallBulletSpawner::Shoot(int indexLevel, int indexConcurrent, bool present) {
    const Ref<Bullet> bullet = BulletSpawner::Shoot(indexLevel, indexConcurrent, present);
    // Index 0 keeps the plain damage and index 2 triples it, so 10 becomes 30. Saturating keeps a
    // large product from wrapping round.
    bullet->bulletDamage = SaturatingMultiply(bulletDamage, ball + 1);
    bullet->hp = SaturatingMultiply(airplane->maxHealthPoint, ball + 1);
    return bullet;
}

}  // namespace qm
