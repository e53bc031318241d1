// What the wave editor does to a difficulty's waves, apart from any screen.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/stage/stage_data.h"

namespace qm {

class TestScene;

namespace WaveRules {

using Waves = std::vector<std::shared_ptr<StageWave>>;

// Orders the waves by time, keeping the order of those that start together.
Waves SortedByTime(Waves waves);
// Merges the selected waves into the first of them: it takes every selected wave's planes, in the order of
// their waves' times, each delayed by how much later than the earliest its wave started, and keeps its own
// time and flags. The others leave the list.
Waves Merge(const Waves& waves, const std::vector<int>& selected);
// A new wave with nothing in it.
std::shared_ptr<StageWave> EmptyWave();
// The plane that adding an enemy or a map object appends: a copy of the wave's last one of that kind, or
// else the first template of that kind. Nothing when the database has no template of that kind.
std::optional<StageEnemy> NextPlane(const TestScene& hub, const StageDiff& diff, const StageWave& wave,
                                    bool mapObject);
// Gives the selected planes start, start + step, ... in their order.
void Retime(StageWave& wave, const std::vector<int>& selected, float start, float step);
// Swaps two entries of a list; nothing when either is outside it.
template <class T>
bool Swap(std::vector<T>& items, int a, int b) {
    if (a < 0 || b < 0 || a >= static_cast<int>(items.size()) || b >= static_cast<int>(items.size())) return false;
    std::swap(items[a], items[b]);
    return true;
}

}  // namespace WaveRules
}  // namespace qm
