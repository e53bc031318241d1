#pragma once

#include "battle/enemies/waves/enemy_spawner.h"

namespace qm {

// The spawner that bosses name. Any spawner can send a boss; this one keeps their waves in a pool of their
// own.
class BossSpawner : public EnemySpawner {};

// The base of the components with which a boss sends waves of its own. The battle does not wait for those.
class WaveSender : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("enemySpawnerPrefab", enemySpawnerPrefab); }

protected:
    // Moves a clock on in whole seconds until the wave is due.
    static Routine AwaitWave(const StageWave& wave, int& clock);
    Ref<EnemySpawner> Send(const StageDiff& diff, int waveIndex) const;

private:
    Ref<EnemySpawner> enemySpawnerPrefab;
};

// Sends the waves of a stage, once, whenever it is enabled.
class BossSpawnerEnemy : public WaveSender {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Run(SendWaves()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine SendWaves();

    Ref<StageData> myStageData;
};

}  // namespace qm
