// The event-boss wave editor's rules over the event wave and its per-enemy settings.
#pragma once

#include <vector>

#include "data/stage/boss_event_data.h"
#include "data/stage/stage_data.h"

namespace qm::event_wave {

// The settings that an enemy newly added to the event wave starts with.
EventEnemyStat NewEnemyStat();

// One entry for each of `count` enemies: new ones are appended, extra ones dropped from the end.
void FitEnemyStats(std::vector<EventEnemyStat>& stats, int count);

// Swaps entry i with its neighbour `step` away (-1 up, +1 down). False, with nothing changed, at the ends.
bool Move(std::vector<EventEnemyStat>& stats, int i, int step);

// Takes the first wave of the stage's first difficulty into the event wave; its event fields stay. False
// when there is no such wave.
bool TakeFirstWave(BossEventWave& eventWave, const StageData& stage);

}  // namespace qm::event_wave
