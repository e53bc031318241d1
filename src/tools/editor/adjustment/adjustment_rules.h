// The difficulty-adjustment editor's rules over a difficulty's class tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/stage/stage_data.h"

namespace qm::adjustment {

// A difficulty without classes is given this many, none with rules, when the editor opens on it.
inline constexpr int kNewClassCount = 10;

// "1,3,": each number followed by a comma.
std::string ListText(const std::vector<int>& numbers);
// Reads "1,3," or "1,3" alike; blanks between commas are skipped. Empty when a piece is not a number.
std::optional<std::vector<int>> ReadList(std::string_view text);

// "Class User 0", "Class User 1"...
std::vector<std::string> ClassLabels(int count);

// Makes the ten empty classes when the difficulty has none. Whether it did.
bool EnsureClasses(StageDiff& diff);
// Appends an empty class to a difficulty that has classes.
void InsertClass(StageDiff& diff);

// The waves of the difficulty that no rule of the class claims, in order.
std::vector<int> FreeWaves(const DDAData* table, int waveCount);

// The distinct enemy ids that the given waves use, ascending.
std::vector<int> EnemyIdsOfWaves(const StageDiff& diff, const std::vector<int>& waves);

// The class table of one difficulty given to another: the very same class records.
void ShareClassTable(StageData& stage, int from, int to);

// The values typed in a rule row.
struct RuleTexts {
    std::string hp;
    std::string speedBullet;
    std::string dam;
    std::string bulletLevel;
    std::string concurrentBullet;
    std::string waves;
    std::string enemies;
};

enum class SaveResult { Saved, ListMissing, Nonsense };

// Writes a row's texts into its rule. Nothing changes unless every text reads.
SaveResult SaveRule(DDAWaveInfo& rule, const RuleTexts& texts);

}  // namespace qm::adjustment
