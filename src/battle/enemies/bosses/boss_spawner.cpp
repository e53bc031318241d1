/*
 * Sends a stage's waves one after another, with SendWaves keeping a clock that AwaitWave moves on
 * and Send starting a pooled spawner for each wave.
 */
#include "battle/enemies/bosses/boss_spawner.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"

namespace qm {

namespace {

constexpr float kPauseBeforeWaves = 2;

}  // namespace

QM_REGISTER(BossSpawner);
QM_REGISTER(BossSpawnerEnemy);

// Wave times count from the start of the clock, not from the wave before: for times 3 and 5 at map
// speed 1 it waits 3 seconds, then 2. At map speed 2, a time of 6 is due at 3. The caller's clock
// must outlive the wait.
Routine WaveSender::AwaitWave(const StageWave& wave, int& clock) {
    for (; clock < wave.time / PlayerPrefsManager::mapSpeed(); ++clock) co_await Seconds(1);
}

Ref<EnemySpawner> WaveSender::Send(const StageDiff& diff, int waveIndex) const {
    const Ref<EnemySpawner> spawner = enemySpawnerPrefab->GetPooledInstance<EnemySpawner>();
    spawner->Spawn(diff, waveIndex);
    return spawner;
}

void BossSpawnerEnemy::Describe(Fields& fields) {
    WaveSender::Describe(fields);
    fields.Require("myStageData", myStageData);
}

void BossSpawnerEnemy::OnCreate() {
    // A stage found under the same name replaces the one set in the template.
    if (const Ref<StageData> downloaded = DataManager::Instance().assetData.Stage(myStageData->name)) {
        myStageData = downloaded;
    }
}

Routine BossSpawnerEnemy::SendWaves() {
    co_await Seconds(kPauseBeforeWaves);
    const StageDiff diff = myStageData->diffs.at(0);
    int clock = 0;
    for (int i = 0; i < Count(diff.waves); ++i) {
        co_await AwaitWave(*diff.waves[i], clock);
        Send(diff, i);
    }
}

}  // namespace qm
