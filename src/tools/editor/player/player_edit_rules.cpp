#include "tools/editor/player/player_edit_rules.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/math.h"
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

int MaxHealth(int typed, float hpBonus, int hpPointBonus) {
    return ToInt(std::floor((1 + hpBonus) * static_cast<float>(typed))) + hpPointBonus;
}

int BulletDamage(int typed, int weightedSum, float atkBonus, int atkPointBonus) {
    const int q1 = weightedSum == 0 ? 0 : typed / weightedSum;
    const int q2 = weightedSum == 0 ? 0 : atkPointBonus / weightedSum;
    return ToInt(std::floor((1 + atkBonus) * static_cast<float>(q1) + static_cast<float>(q2)));
}

}  // namespace qm::player_edit
