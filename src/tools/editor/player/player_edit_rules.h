// Which level row of a plane a level typed into the player edit panel picks.
#pragma once

#include <string_view>
#include <variant>

namespace qm::player_edit {

inline constexpr int kTopLevel = 180;

enum class LevelError { NotANumber, AboveTop, NoSuchRow };

// The row index of a typed level from 1: blank is the first row. Levels above the top are refused, and so
// are those that the plane's table has no row for.
std::variant<int, LevelError> LevelIndex(std::string_view text, int rowCount);

}  // namespace qm::player_edit
