// What the enemy panel does to a difficulty's stat sets: plain functions over the stage records, so that the
// rows only show their results.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/stage/stage_data.h"

namespace qm {

class BaseEnemyData;

namespace stat_sets {

// The first set of the id in the base stage's first difficulty: the record itself, so an edit made to it
// changes the base table. Null when the base stage knows no set for the id.
std::shared_ptr<EnemyStatSet> BaseSet(const StageData& basePower, int id);

// The set that an index of the id stands for: the base set below 0, else that entry of the difficulty's
// list. Null when there is no such set.
std::shared_ptr<EnemyStatSet> SetAt(const StageDiff& diff, const StageData& basePower, int id, int index);

// How many sets the difficulty lists for the id.
int CountOf(const StageDiff& diff, int id);

// Appends a copy of the id's last set, or the base record itself when the id has none yet. The new index.
int AddSet(StageDiff& diff, const StageData& basePower, int id);

// Removes set k of the id and renumbers the wave entries that used it or a later one: the entries of set k
// fall back to the base set. The index that the row shows next.
int DeleteSet(StageDiff& diff, int id, int k);

// Fits the stat sets to the enemies that the waves use: drops the sets of ids that no wave uses, gives every
// used id (map objects aside) a set, and points each entry at a set that exists.
void FillAndRepairSets(StageDiff& diff, const StageData& basePower,
                       const std::function<bool(int id)>& isMapObject);

// Sets damage and health of one set from the base-stat sheet at a campaign level. False, with nothing
// changed, when the sheet has no row for the level or the id has no such set.
bool ApplyLevel(StageDiff& diff, const BaseEnemyData& sheet, int id, int setIndex, int level);

// The multiplier that a percentage typed in a field stands for: "50" is 1.5. Empty for blank or nonsense.
std::optional<float> MultiplierFromPercent(std::string_view text);
// The percentage that a field shows for a multiplier.
std::string PercentText(float multiplier);

}  // namespace stat_sets
}  // namespace qm
