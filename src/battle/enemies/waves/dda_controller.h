#pragma once

#include <memory>
#include <set>
#include <utility>

#include "data/stage/dda_data.h"
#include "engine/scene/component.h"

namespace qm {

struct StageWave;

// Knows which enemies of the battle are made harder or easier for the player's class.
class DDAController : public Component {
public:
    static inline Ref<DDAController> instance;

    // The table's rule for one enemy. Null when the scene does not adjust, the enemy is not selected, or the
    // table has nothing for its wave, as with the waves that a boss brings along.
    static const DDAWaveInfo* AdjustmentFor(int waveIndex, int enemyIndex, const DDAData* table);
    // Only the campaign and the editor adjust their enemies.
    static bool CanSetDDAScene();
    // The position of the table's rule for a wave, or -1.
    static int indexDDAInfo(int waveIndex, const DDAData& table);

    void OnCreate() override { instance = this; }

    void SetupDDA(const DDAData& table, const SharedList<std::shared_ptr<StageWave>>& waves);
    bool CheckEnemySelected(int waveIndex, int enemyIndex) const;
    // Adjusts no enemy, as for a difficulty whose adjustment is turned off.
    void ClearDDA() { selectedEnemies.clear(); }

private:
    std::set<std::pair<int, int>> selectedEnemies;  // By wave, and position in it.
};

}  // namespace qm
