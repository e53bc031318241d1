/*
 * Carries an enemy from its setup for a wave, through firing and ramming, to its exit below the
 * screen. Fire copies the plane's bullet damage into its guns, so that damage has to be set before
 * it. The same damage is the basis of the ramming hit.
 */
#include "battle/enemies/planes/enemy_airplane.h"

#include "battle/enemies/waves/enemy_workbench.h"
#include "battle/enemies/waves/wave_orders.h"
#include "battle/flow/game_controller.h"
#include "battle/player/guns/bullet_spawner_kinds.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr float kExitHeight = -7.1f;
constexpr int kRamDamageFactor = 2;

}  // namespace

QM_REGISTER(EnemyAirplane);

void EnemyAirplane::Describe(Fields& fields) {
    Airplane::Describe(fields);
    fields.Add("bulletSpawners", bulletSpawners);
}

void EnemyAirplane::OnFixedStep() {
    Airplane::OnFixedStep();
    // Map objects stay in play even below this height.
    if (airplaneType != AirplaneType::ObjectMap && node->Position().y < kExitHeight) ReturnToPool();
}

Ref<IHitable> EnemyAirplane::RamVictim(Collider& other) {
    const int layer = other.node->layer;
    if (layer != Constants::kLayerPlayer && layer != Constants::kLayerPlayerShield) return nullptr;
    return other.Get<IHitable>();
}

void EnemyAirplane::OnContactEnter(Collider& other) {
    const Ref<IHitable> victim = RamVictim(other);
    if (!victim) return;
    // Ramming costs the victim double: bullet damage of 30 becomes a hit of 60, held at the
    // integer limit rather than wrapping round.
    victim->Hit(SaturatingMultiply(bulletDamage, kRamDamageFactor));
    // The plane takes its own full health as damage in return.
    Hit(maxHealthPoint);
    // Ramming a shield is not recorded as a hit on the player.
    if (other.node->layer == Constants::kLayerPlayer && GameController::Instance) {
        GameController::Instance->RecordPlayerHit(waveId, bulletDamage);
    }
}

void EnemyAirplane::SetupAirplane(int hp, int dam, int waveIndex) {
    // The base class gets -1; the real wave index is kept here, for the record of player hits.
    Airplane::SetupAirplane(hp, dam, -1);
    waveId = waveIndex;
    // Other types take no number, so they do not shift the count that scripted drops go by.
    if (airplaneType != AirplaneType::Enemy) return;

    // Read before the counter moves on: if it stands at 7, this plane is 7 and the next one 8. The
    // drop checks below receive the plane with its number already set.
    dropItemEnemyID = PlayerPrefsManager::dropItemEnemyCount();
    PlayerPrefsManager::dropItemEnemyCount.Add(1);
    dropItemID = GameController::Instance ? GameController::Instance->CheckItemDrop(*this) : -1;
    // A workbench, where there is one, overrides the controller's answer.
    if (EnemyWorkbench::instance) dropItemID = EnemyWorkbench::instance->CheckItemDrop(*this);
}

void EnemyAirplane::TakeOrders(const WaveOrders& orders) {
    orders.ApplyTo(bulletSpawners);
}

void EnemyAirplane::Fire(bool /*aPresent*/) {
    if (airplaneType == AirplaneType::ObjectMap) {
        node->SetTag(Constants::kTagObjectMap);
        return;
    }
    node->SetTag(Constants::kTagEnemy);
    for (const Ref<BulletSpawner> gun : bulletSpawners) {
        if (!gun->isHeld()) {
            gun->bulletDamage = bulletDamage;
            gun->Fire(false);
        } else if (gun.As<BulletSpawnerAddRotate>()) {
            // Held guns stay silent except this kind, which starts with its delay cleared.
            gun->delay = 0;
            gun->Fire(false);
        }
    }
}

void EnemyAirplane::CeaseFire() {
    for (const Ref<BulletSpawner> gun : bulletSpawners) gun->CeaseFire();
}

void EnemyAirplane::OnDeathAirplane() {
    // A plane that flies off with a beam lit would otherwise take it into the pool.
    CeaseFire();
    Airplane::OnDeathAirplane();
}

void EnemyAirplane::ResetBulletSpawnerData() {
    for (const Ref<BulletSpawner> gun : bulletSpawners) gun->ResetDataDefault();
}

}  // namespace qm
