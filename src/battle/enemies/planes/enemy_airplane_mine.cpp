/*
 * Fire only saves the gun's data; death uses it for a volley from a pooled gun and then spawns the
 * bonus planes. Laying goes round between code and animation: WaitToLay raises the attack flag,
 * the animation calls BonusIntime, and that clears the flag, spawns a plane and waits again.
 */
#include "battle/enemies/planes/enemy_airplane_mine.h"

#include "battle/player/guns/bullet_spawner.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace qm {

QM_REGISTER(EnemyAirplaneMine);
QM_REGISTER(MineEvents);

void EnemyAirplaneMine::Describe(Fields& fields) {
    EnemyAirplane::Describe(fields);
    fields.Add("bulletSpawnerPrefab", bulletSpawnerPrefab);
    fields.Add("bonusEnemyOnDeath", bonusEnemyOnDeath);
    fields.Add("positionEnemyBonus", positionEnemyBonus);
    fields.Add("bonusEnemyIntime", bonusEnemyIntime);
    fields.Add("timeBonusEnemyIntime", timeBonusEnemyIntime);
    fields.Operation("BonusIntime", &EnemyAirplaneMine::BonusIntime);
}

void EnemyAirplaneMine::SetupAirplane(int hp, int dam, int /*waveIndex*/) {
    // The wave index is not passed on, so `waveId` ends up as -1.
    EnemyAirplane::SetupAirplane(hp, dam, -1);
    Run(WaitToLay());
}

void EnemyAirplaneMine::Fire(bool /*aPresent*/) {
    if (!bulletSpawners.empty()) cached = bulletSpawners.front()->SaveDataBulletSpawner();
}

void EnemyAirplaneMine::OnKilledAirplane() {
    // The volley and the planes take their place and strength from the mine, so they come before
    // the base class handles its death.
    if (bulletSpawnerPrefab) FireLastVolley();
    if (bonusEnemyOnDeath) {
        for (const Vec2& offset : positionEnemyBonus) SpawnBonusPlane(node->Position() + offset);
    }
    EnemyAirplane::OnKilledAirplane();
}

void EnemyAirplaneMine::BonusIntime() {
    if (animator) animator->SetBool(Constants::kAnimParamAttack, false);
    SpawnBonusPlane(node->Position());
    Run(WaitToLay());
}

Routine EnemyAirplaneMine::WaitToLay() {
    // A time of -1 switches laying off, as does a missing `bonusEnemyIntime`.
    if (!bonusEnemyIntime || timeBonusEnemyIntime == -1) co_return;
    co_await Seconds(timeBonusEnemyIntime);
    if (animator) animator->SetBool(Constants::kAnimParamAttack, true);
}

void EnemyAirplaneMine::FireLastVolley() {
    const auto gun =
        bulletSpawnerPrefab->GetPooledInstance<BulletSpawner>(node->Position(), node->Rotation());
    gun->airplane = this;
    gun->bulletDamage = bulletDamage;
    // Without saved data the volley keeps the settings the pooled gun has.
    if (cached) gun->UpdateData(*cached, -1, -1, nullptr);
    gun->Fire(false);
}

void EnemyAirplaneMine::SpawnBonusPlane(Vec2 position) {
    const auto plane = bonusEnemyOnDeath->GetPooledInstance<Airplane>(position, kHeadingDown);
    plane->powerUp = PowerUpType::None;
    // Each plane gets the mine's gold, full health and damage undivided, so three offsets leave
    // three planes as strong as the mine was.
    plane->goldReward = goldReward;
    if (plane->renderer && renderer) plane->renderer->SetSortingOrder(renderer->sortingOrder());
    // Setup comes before Fire, which may pass the damage on to the plane's guns.
    plane->SetupAirplane(maxHealthPoint, bulletDamage, -1);
    plane->Fire(false);
}

void MineEvents::Describe(Fields& fields) {
    fields.Add("host", host);
    fields.Operation("atack", [this] { host->Hit(kIntMax); });
}

void MineEvents::OnCreate() {
    // A host set in the fields takes precedence over one found among the parents.
    if (!host) host = node->GetInParents<Airplane>();
}

}  // namespace qm
