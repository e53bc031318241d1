/*
 * Marks planes by wave and position when a table is set up, then finds the table's rule for one
 * plane on request. SetupDDA has to run before AdjustmentFor can return anything, since an
 * unmarked plane gets null.
 */
#include "battle/enemies/waves/dda_controller.h"

#include "data/constants.h"
#include "data/stage/stage_wave.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

bool Lists(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

QM_REGISTER(DDAController);

const DDAWaveInfo* DDAController::AdjustmentFor(int waveIndex, int enemyIndex, const DDAData* table) {
    if (!table || !instance || !CanSetDDAScene() || !instance->CheckEnemySelected(waveIndex, enemyIndex)) {
        return nullptr;
    }
    const int index = indexDDAInfo(waveIndex, *table);
    return index < 0 ? nullptr : table->waveInfos[index].get();
}

bool DDAController::CanSetDDAScene() {
    return Scenes::ActiveName() == Constants::SCENE_MAIN_PLAY ||
           Scenes::ActiveName() == Constants::SCENE_TEST;
}

int DDAController::indexDDAInfo(int waveIndex, const DDAData& table) {
    for (int i = 0; i < Count(table.waveInfos); ++i) {
        // The first rule that lists the wave wins; a later one naming the same wave has no effect.
        if (Lists(table.waveInfos[i]->waveIndex, waveIndex)) return i;
    }
    return -1;
}

void DDAController::SetupDDA(const DDAData& table, const SharedList<std::shared_ptr<StageWave>>& waves) {
    // Marks from an earlier table would otherwise stay, as the loop only adds.
    selectedEnemies.clear();
    for (int wave = 0; wave < Count(waves); ++wave) {
        const int rule = indexDDAInfo(wave, table);
        if (rule < 0) continue;
        const std::vector<int>& ids = table.waveInfos[rule]->enemyId;
        for (int i = 0; i < Count(waves[wave]->planes); ++i) {
            // An empty id list selects the whole wave. With ids {7}, a wave of planes 7, 3, 7 gets
            // positions 0 and 2 marked.
            if (ids.empty() || Lists(ids, waves[wave]->planes[i].ID)) selectedEnemies.insert({wave, i});
        }
    }
}

bool DDAController::CheckEnemySelected(int waveIndex, int enemyIndex) const {
    return selectedEnemies.contains({waveIndex, enemyIndex});
}

}  // namespace qm
