// The points of an endless run, and the rewards that a day's points unlock.
#pragma once

#include <array>

namespace qm::Endless {

inline constexpr int kPhaseCount = 6;
inline constexpr int kWavesPerPhase = 10;  // As the player counts them.
inline constexpr int kStageWavesPerWave = 4;
inline constexpr int kFullClearPoints = 315;
inline constexpr std::array kRewardPoints{30, 100, 150, 300, 500, 500};

int StartingPoints(int phase);
// Of a run that has seen `stageWaves` of this phase begin.
int Points(int phase, int stageWaves);
// The wave that the results report. The HUD's stops at the phase's tenth.
int WaveReached(int phase, int stageWaves);
int HudWave(int phase, int stageWaves);
// A full clear makes the day's points 315, but never takes away points that earlier runs of the day gathered:
// they may have unlocked a reward that is not yet claimed.
int DayPointsAfterFullClear(int dayPoints);
// The last reward is for those who gather the points without a full clear.
int UnlockedRewards(int dayPoints, int fullClears);

}  // namespace qm::Endless
