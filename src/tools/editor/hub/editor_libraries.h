// The named libraries of the level editor. They live in memory: the editor never writes them out.
#pragma once

#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "data/stage/stage_wave.h"
#include "engine/assets/asset.h"

namespace qm {

// A saved wave or a generated team. A wave saved from the wave editor has no formation.
struct WaveDataSaveItem {
    std::string name;
    Vec2 baseOffset{0, 0};   // What the formation was built around.
    float baseStartTime = 0;  // Seconds.
    int teamType = 0;         // A TeamType.
    std::vector<std::string> extraParams;  // The formation's parameters as they were typed.
    std::shared_ptr<StageWave> waveData = std::make_shared<StageWave>();

    void Describe(Fields& fields);
};

class WaveDataSave : public Asset {
public:
    void Describe(Fields& fields) override;

    // In the order the dropdowns show them.
    std::vector<WaveDataSaveItem> waveDataSaveItems;
};

struct EnemyDataSaveItem {
    std::string name;
    StageEnemy stageEnemyData;

    void Describe(Fields& fields);
};

class EnemyDataSave : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<EnemyDataSaveItem> enemyDataSaveItems;
};

struct SpawnerDataSaveItem {
    std::string name;
    // None for a gun whose bullet the database cannot name: such a preset changes nothing when applied.
    std::optional<BulletSpawnerData> spawnerData;

    void Describe(Fields& fields);
};

class SpawnerDataSave : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<SpawnerDataSaveItem> spawnerDataSaveItems;
};

}  // namespace qm
