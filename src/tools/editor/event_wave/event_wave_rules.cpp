/*
 * Keeps the per-enemy settings in step with the enemies of the event wave: FitEnemyStats brings
 * the list to the wanted length and Move reorders it, while TakeFirstWave clones the wave itself
 * from a stage.
 */
#include "tools/editor/event_wave/event_wave_rules.h"

#include <utility>

namespace qm::event_wave {

EventEnemyStat NewEnemyStat() {
    EventEnemyStat stat;
    stat.damThreshold = 100;
    stat.timeHit = 1;
    stat.liveTime = 30;
    return stat;
}

// The empty() test ends the second loop for a negative count, where the size would stay above it.
void FitEnemyStats(std::vector<EventEnemyStat>& stats, int count) {
    while (static_cast<int>(stats.size()) < count) stats.push_back(NewEnemyStat());
    while (static_cast<int>(stats.size()) > count && !stats.empty()) stats.pop_back();
}

bool Move(std::vector<EventEnemyStat>& stats, int i, int step) {
    const int j = i + step;
    const int count = static_cast<int>(stats.size());
    if (i < 0 || i >= count || j < 0 || j >= count) return false;
    std::swap(stats[i], stats[j]);
    return true;
}

bool TakeFirstWave(BossEventWave& eventWave, const StageData& stage) {
    if (stage.diffs.empty() || stage.diffs.front().waves.empty() || !stage.diffs.front().waves[0]) {
        return false;
    }
    eventWave.CloneFromStageWave(*stage.diffs.front().waves[0]);
    return true;
}

}  // namespace qm::event_wave
