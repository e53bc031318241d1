#pragma once

#include <optional>
#include <vector>

#include "battle/enemies/planes/enemy_airplane.h"
#include "data/stage/bullet_spawner_data.h"

namespace qm {

// Never shoots while it lives. It bursts into its gun's volley and into smaller planes, and may lay such
// planes at intervals.
class EnemyAirplaneMine : public EnemyAirplane {
public:
    void Describe(Fields& fields) override;
    void SetupAirplane(int hp, int dam, int waveIndex) override;
    void Fire(bool aPresent) override;
    void OnKilledAirplane() override;

    // Lays one plane; the "attack" animation calls it.
    void BonusIntime();

private:
    Routine WaitToLay();
    void FireLastVolley();
    void SpawnBonusPlane(Vec2 position);

    Ref<BulletSpawner> bulletSpawnerPrefab;
    Ref<Airplane> bonusEnemyOnDeath;
    std::vector<Vec2> positionEnemyBonus;
    Ref<Airplane> bonusEnemyIntime;  // Only switches the laying on: what is laid is `bonusEnemyOnDeath`.
    float timeBonusEnemyIntime = -1;

    std::optional<BulletSpawnerData> cached;
};

// Lets a mine's fuse animation set it off.
class MineEvents : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Airplane> host;
};

}  // namespace qm
