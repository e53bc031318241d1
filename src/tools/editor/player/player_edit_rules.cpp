/*
 * Turns a typed level into a row index counted from 0: with 100 rows, "5" gives 4, "150" gives
 * NoSuchRow and "181" gives AboveTop, since the top is tested before the table.
 */
#include "tools/editor/player/player_edit_rules.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace qm::player_edit {

std::variant<int, LevelError> LevelIndex(std::string_view text, int rowCount) {
    if (IsBlank(text)) return 0;
    const std::optional<int> level = ParseInt(text);
    if (!level) return LevelError::NotANumber;
    if (*level > kTopLevel) return LevelError::AboveTop;
    if (*level < 1 || *level > rowCount) return LevelError::NoSuchRow;
    return *level - 1;
}

}  // namespace qm::player_edit
