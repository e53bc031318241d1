/*
 * Turns a phase, counted from 0, and the stage waves begun in it into points and wave numbers, and
 * a day's points into unlocked rewards. The functions keep no state, so the menu and the battle
 * can both call them freely.
 */
#include "battle/flow/endless/endless_rules.h"

#include <algorithm>

namespace qm::Endless {

int StartingPoints(int phase) {
    constexpr std::array<int, kPhaseCount> kPoints{0, 15, 45, 90, 150, 225};
    return kPoints.at(phase);
}

// Four stage waves make one wave, and at most ten waves count. Phase 2 with 13 stage waves has 3
// waves, which gives 45 + 3 * (3 + 1) = 57.
int Points(int phase, int stageWaves) {
    const int waves = std::min(stageWaves / kStageWavesPerWave, kWavesPerPhase);
    return phase == 0 ? waves : StartingPoints(phase) + (phase + 1) * (waves + 1);
}

int WaveReached(int phase, int stageWaves) {
    return phase * kWavesPerPhase + stageWaves / kStageWavesPerWave + 1;
}

int HudWave(int phase, int stageWaves) {
    return std::min(WaveReached(phase, stageWaves), (phase + 1) * kWavesPerPhase);
}

int DayPointsAfterFullClear(int dayPoints) {
    return std::max(dayPoints, kFullClearPoints);
}

int UnlockedRewards(int dayPoints, int fullClears) {
    // Finds the first threshold above the points, so one that is met exactly counts: 150 points
    // unlock 3 rewards. At 500 all 6 are reached, or 5 after a full clear.
    const auto reached = std::ranges::upper_bound(kRewardPoints, dayPoints);
    const bool forfeitsLast = reached == kRewardPoints.end() && fullClears > 0;
    return static_cast<int>(reached - kRewardPoints.begin()) - (forfeitsLast ? 1 : 0);
}

}  // namespace qm::Endless
