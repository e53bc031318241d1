/*
 * Pure functions that pad an entry's pattern list, convert health shares to and from percent text,
 * and total attack and health for the boss editor.
 */
#include "tools/editor/bosses/boss_edit_rules.h"

#include <cmath>

#include "engine/base/format.h"

namespace qm::boss_edit {

SharedList<std::shared_ptr<BulletSpawnerData>> CompletePatterns(
    const SharedList<std::shared_ptr<BulletSpawnerData>>& records,
    std::span<const std::shared_ptr<BulletSpawnerData>> snapshots) {
    // With three records and five snapshots, records 0 to 2 stay and snapshots 3 and 4 are
    // appended, so both lists must run in the same spawner order.
    if (records.size() >= snapshots.size()) return records;
    std::vector<std::shared_ptr<BulletSpawnerData>> completed = records.items();
    for (size_t p = records.size(); p < snapshots.size(); ++p) completed.push_back(snapshots[p]);
    return SharedList(std::move(completed));
}

// A share of 0.125 becomes 12.5 and shows as 13.
std::string ShareText(float hpLevel) {
    return ToText(ToInt(std::round(hpLevel * 100)));
}

std::optional<float> ShareFromText(std::string_view text) {
    const std::optional<float> percent = ParseFloat(text);
    if (!percent) return std::nullopt;
    return *percent * 0.01f;
}

float SumAttack(std::span<const float> damageLevels, int dam) {
    float sum = 0;
    for (const float level : damageLevels) sum += level * static_cast<float>(dam);
    return sum;
}

float SumHealth(std::span<const float> hpLevels, int hp) {
    float sum = 0;
    for (const float share : hpLevels) sum += share * static_cast<float>(hp);
    return sum;
}

}  // namespace qm::boss_edit
