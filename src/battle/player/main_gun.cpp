/*
 * Picks the spawners that fire at a gun level and sets their damage, bullets and pace. GunsAt
 * clamps the level into the list, and FiringAt puts the last level in its place while the super
 * gun is on. SetSuper changes the guns' settings but starts nothing; the choice of guns takes
 * effect at the next Fire.
 */
#include "battle/player/main_gun.h"

#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_spawner.h"

namespace qm {

void WeightedBulletSpawner::Read(const Source& source) {
    source.ExpectListSize(2);
    source.Item(0).Into(bulletSpawner);
    source.Item(1).Into(weight);
}

void WeightedBulletSpawner::Relink(const Relinker& relinker) {
    relinker.Apply(bulletSpawner);
}

void MainGun::Describe(Fields& fields) {
    fields.Require("mainGunEachLevels", mainGunEachLevels);
    fields.Add("superSpeed", superSpeed);
}

const std::vector<WeightedBulletSpawner>& MainGun::GunsAt(int level) const {
    return mainGunEachLevels.at(Clamp(level, 1, levelCount()) - 1).bulletSpawners;
}

int MainGun::VolleyWeight(int level) const {
    int total = 0;
    // A gun with a `bulletLevel` of 3 and a weight of 2 adds 6. The super gun does not alter the
    // result, as GunsAt ignores it.
    for (const auto& [gun, weight] : GunsAt(level)) total += gun->bulletLevel * weight;
    return total;
}

void MainGun::Fire(int level, int damage, float bonus, bool present) {
    CeaseFire();
    for (const auto& [gun, weight] : FiringAt(level)) {
        gun->bulletDamage = BulletDamage(weight, damage, bonus);
        gun->Fire(present);
    }
}

void MainGun::CeaseFire() {
    for (const BulletSpawnerEachLevel& level : mainGunEachLevels) {
        for (const WeightedBulletSpawner& entry : level.bulletSpawners) entry.bulletSpawner->CeaseFire();
    }
}

void MainGun::SetDamage(int level, int damage, float bonus) {
    for (const auto& [gun, weight] : FiringAt(level)) gun->bulletDamage = BulletDamage(weight, damage, bonus);
}

int MainGun::BulletDamage(int weight, int damage, float bonus) {
    const int volley = SaturatingMultiply(weight, damage);
    // A weight of 2, damage of 50 and bonus of 0.25 give 125. Without a bonus the integer is kept
    // as it is, since a float cannot hold every large one.
    return bonus == 0 ? volley : FloorToInt((1 + bonus) * static_cast<float>(volley));
}

void MainGun::SetBullets(int level, Ref<Bullet> basic, Ref<Bullet> superBullet) {
    for (const WeightedBulletSpawner& entry : GunsAt(level)) {
        entry.bulletSpawner->bulletPrefab = entry.bulletSpawner->bulletBasic = basic;
        entry.bulletSpawner->bulletSuper = superBullet;
    }
}

void MainGun::SetSuper(bool value) {
    // The pace is multiplied into the guns, so a repeated call would compound it. At a
    // `superSpeed` of 3 a delay of 0.6 becomes 0.2, and switching off brings it back.
    if (value == super) return;
    super = value;
    const float pace = super ? superSpeed : 1 / superSpeed;
    for (const WeightedBulletSpawner& entry : GunsAt(levelCount())) {
        BulletSpawner& gun = *entry.bulletSpawner;
        gun.bulletSpeed *= pace;
        gun.fireMaxSpeed /= pace;
        gun.fireMinSpeed /= pace;
        gun.delay /= pace;
        if (gun.bulletSuper) gun.bulletPrefab = super ? gun.bulletSuper : gun.bulletBasic;
    }
}

}  // namespace qm
