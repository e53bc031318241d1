#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/stage/dda_data.h"
#include "data/stage/enemy_stats.h"
#include "data/stage/stage_wave.h"
#include "engine/assets/asset.h"

namespace qm {

struct StageMission {
    StageMissionType type = StageMissionType::KillTotal;
    float value = 0;  // A count of kills, a fraction of the enemies, or a fraction of health left.

    void Describe(Fields& fields);
    std::string Description() const;
};

// The position of a rate in its list decides the power-up; `item` is only a label.
struct PowerUpRate {
    static constexpr int kCount = 7;

    PowerUpType item = PowerUpType::None;
    float rate = 0;  // Percent.

    void Describe(Fields& fields);
};

// A scripted drop. `enemyID` (spawn numbers) and `noPassCount` (failed attempts) each list numbers, or give a
// range as {-1, first, last} or {-2, first}.
struct DropItems {
    SharedList<int> enemyID;
    float possibility = 0;  // The chance of taking part in a battle, as a fraction.
    float ratioHP = 0;      // Drops only while the player has at most this fraction of health.
    SharedList<int> noPassCount;
    SharedList<PowerUpType> powerUp;  // One for each matching kill.

    void Describe(Fields& fields);
    bool MatchesEnemy(int spawnNumber) const;
    bool MatchesAttempts(int failedAttempts) const;
};

// One difficulty of a stage. A copy shares the lists and tables.
struct StageDiff {
    SerializableDictionaryIntEnemyStatSets StatSets;
    SharedList<std::shared_ptr<StageWave>> waves;
    StageBackground background = StageBackground::Ocean1;
    SharedList<StageMission> mission;
    SharedList<PowerUpRate> itemRate;  // Empty, or one rate for each power-up.
    SharedList<DropItems> dropItems;
    SharedList<std::shared_ptr<DDAData>> dDADatas;  // By player class.
    bool applyDDA = false;
    float HPMultiplier = 1;
    float ATKMultiplier = 1;

    void Read(const Source& source);
};

// A stage's difficulties, easiest first. Content gives a list of full records, or a script (docs/content.md).
struct StageDiffs : std::vector<StageDiff> {
    using std::vector<StageDiff>::vector;

    void Read(const Source& source);
};

// A campaign level, an endless phase or any other battle. Battles only read it.
class StageData : public Asset {
public:
    // The stage whose first difficulty holds every enemy's base stats.
    static constexpr char kBaseEnemyPower[] = "LevelData/BaseEnemyPower";

    void Describe(Fields& fields) override;

    std::string FormatVersion;
    StageDiffs diffs;
    int starRequired = 0;
};

}  // namespace qm
