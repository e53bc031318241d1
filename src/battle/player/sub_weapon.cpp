/*
 * Sets up, fires and restores the bullet spawners that a sub-weapon carries. SetUpConfig derives
 * damage, bullet speed and intervals from the catalogue row of a level, while Fire and CeaseFire
 * pass the order on to each gun. Intervals are computed from the guns' own current values, so
 * ResetConfig has to copy the template's back between two set-ups.
 */
#include "battle/player/sub_weapon.h"

#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/units/airplane.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"

namespace qm {
namespace {

constexpr float fireSpeedDecreasedEach5level = 0.01f;
constexpr float kShortestInterval = 0.1f;

}  // namespace

QM_REGISTER(SubWeapon);

float FireInterval(float baseInterval, float speedRatio, int level) {
    const float scaled = baseInterval / speedRatio;
    // The division is between integers, so the cut grows only at levels 4, 9, 14 and so on. At
    // level 9, a base of 0.5 and a ratio of 1.25 give 0.4, less 2 steps of 0.01: 0.38.
    return Clamp(scaled - (level + 1) / 5 * fireSpeedDecreasedEach5level, kShortestInterval, scaled);
}

Ref<SubWeapon> SubWeapon::Of(const SubWeaponData& data) {
    return data.prefab->Get<SubWeapon>();
}

void SubWeapon::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Require("bulletSpawners", bulletSpawners);
}

void SubWeapon::SetUpConfig(int level, const SubWeaponData& data, float subWeaponAtkBonus,
                            DeviceGrade grade) {
    const DeviceLevel& row = data.deviceLevel.at(level);
    // The table of extras may be shorter than the main one; levels past its end add nothing.
    const int extra = level < Count(data.deviceLevelSub) ? data.deviceLevelSub[level].attackPoint : 0;
    const float attack = DataManager::Instance().attackPointIndex.at(grade) * (row.attackPoint + extra);
    const float speedRatio = row.attackSpeedPoint / data.deviceLevel.at(0).attackSpeedPoint;
    hasCooldown = data.cooldown > 0;
    for (const Ref<BulletSpawner>& gun : bulletSpawners) {
        gun->active = hasCooldown;
        gun->bulletDamage = FloorToInt((1 + subWeaponAtkBonus) * attack);
        gun->bulletSpeed = row.attackSpeedPoint;
        gun->fireMaxSpeed = FireInterval(gun->fireMaxSpeed, speedRatio, level);
        gun->fireMinSpeed = FireInterval(gun->fireMinSpeed, speedRatio, level);
    }
}

void SubWeapon::ResetConfig(const SubWeapon& prefab) {
    // Guns are paired by index, so the template needs at least as many, in the same order.
    for (int i = 0; i < Count(bulletSpawners); ++i) {
        BulletSpawner& gun = *bulletSpawners[i];
        gun.fireMaxSpeed = prefab.bulletSpawners.at(i)->fireMaxSpeed;
        gun.fireMinSpeed = prefab.bulletSpawners.at(i)->fireMinSpeed;
        gun.airplane = nullptr;  // Another plane may carry it next.
    }
}

void SubWeapon::Fire() {
    for (const Ref<BulletSpawner>& gun : bulletSpawners) gun->Fire(false);
}

void SubWeapon::CeaseFire() {
    for (const Ref<BulletSpawner>& gun : bulletSpawners) gun->CeaseFire();
}

}  // namespace qm
