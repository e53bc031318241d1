// The player edit panel's arithmetic: which level row a typed level picks, and the base values that give a
// typed health or attack once the plane's bonuses are on.
#pragma once

#include <string_view>
#include <variant>

namespace qm::player_edit {

inline constexpr int kTopLevel = 180;

enum class LevelError { NotANumber, AboveTop, NoSuchRow };

// The row index of a typed level from 1: blank is the first row. Levels above the top are refused, and so
// are those that the plane's table has no row for.
std::variant<int, LevelError> LevelIndex(std::string_view text, int rowCount);

// The plane's maximum health for a typed base health.
int MaxHealth(int typed, float hpBonus, int hpPointBonus);

// The bullet damage for a typed attack, spread over the guns' weighted fan width `weightedSum`.
int BulletDamage(int typed, int weightedSum, float atkBonus, int atkPointBonus);

}  // namespace qm::player_edit
