#pragma once

#include <memory>
#include <string>

#include "data/stage/bullet_spawner_data.h"
#include "data/stage/shared_list.h"

namespace qm {

struct BossGunData {
    float hpLevelData = 0;  // The gun's health, as a fraction of its boss's.

    void Describe(Fields& fields);
};

// One enemy of a wave. A copy shares the two lists.
struct StageEnemy {
    int ID = 0;        // Into DataManager::enemyNames.
    int SetIndex = 0;  // Into the difficulty's stat sets of that id; negative takes the base stats.
    std::string path;
    Vec2 offset{0, 0};
    float time = 0;  // Seconds after the wave's release.
    int coin = 0;
    PowerUpType item = PowerUpType::None;
    int layer = 0;  // The drawing order; 0 keeps the template's.
    SharedList<std::shared_ptr<BulletSpawnerData>> bulletSpawnerDatas;
    SharedList<BossGunData> bossGunData;

    void Describe(Fields& fields);
    // The template that the enemy flies as: an id beyond the database's enemies takes the first.
    int TemplateId() const;
    // With lists of its own; the gun records in them stay shared.
    StageEnemy DeepClone() const;
};

// Enemies that are released together. Waves are shared objects.
struct StageWave {
    SharedList<StageEnemy> planes;
    SharedList<std::string> lasers;  // "0,1" links the first two enemies with a beam.
    float time = 0;                  // Seconds after the start of the battle.
    bool warn = false;               // A boss wave.
    bool stopMap = false;
    bool checkKillAll = false;

    virtual ~StageWave() = default;

    void Describe(Fields& fields);
    std::shared_ptr<StageWave> DeepClone() const;
};

}  // namespace qm
