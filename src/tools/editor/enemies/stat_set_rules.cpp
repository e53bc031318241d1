/*
 * Reads and changes the stat sets of a difficulty and keeps the wave entries, which refer to sets
 * by index, in step with them. Sets are held by shared pointers, so BaseSet and SetAt hand out the
 * stored record and not a copy.
 */
#include "tools/editor/enemies/stat_set_rules.h"

#include <algorithm>
#include <vector>

#include "data/stage/base_enemy_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace qm::stat_sets {

namespace {

// Passes each entry by reference, so a visitor can renumber it in place; empty wave slots are
// skipped.
template <class Visit>
void ForEachEntry(StageDiff& diff, Visit visit) {
    for (const std::shared_ptr<StageWave>& wave : diff.waves) {
        if (!wave) continue;
        for (StageEnemy& entry : wave->planes) visit(entry);
    }
}

}  // namespace

std::shared_ptr<EnemyStatSet> BaseSet(const StageData& basePower, int id) {
    if (basePower.diffs.empty()) return nullptr;
    const StageDiff& base = basePower.diffs.front();
    if (!base.StatSets.contains(id)) return nullptr;
    const auto& values = base.StatSets.at(id)->Values;
    return values.empty() ? nullptr : values.front();
}

std::shared_ptr<EnemyStatSet> SetAt(const StageDiff& diff, const StageData& basePower, int id, int index) {
    if (index < 0) return BaseSet(basePower, id);
    if (index >= CountOf(diff, id)) return nullptr;
    return diff.StatSets.at(id)->Values[index];
}

int CountOf(const StageDiff& diff, int id) {
    return diff.StatSets.contains(id) ? static_cast<int>(diff.StatSets.at(id)->Values.size()) : 0;
}

int AddSet(StageDiff& diff, const StageData& basePower, int id) {
    // Only a first set shares the base record. Later ones are clones of the last set, so tuning
    // set 1 leaves set 0 as it was.
    auto& values = diff.StatSets[id]->Values;
    // A first set starts as the base record itself; the designer usually tunes that one.
    std::shared_ptr<EnemyStatSet> added = values.empty() ? BaseSet(basePower, id) : values.back()->DeepClone();
    // An id that the base table doesn't know starts from a default set, so no null enters the
    // list.
    if (!added) added = std::make_shared<EnemyStatSet>();
    values.push_back(std::move(added));
    return static_cast<int>(values.size()) - 1;
}

int DeleteSet(StageDiff& diff, int id, int k) {
    if (k < 0 || k >= CountOf(diff, id)) return k;
    auto& values = diff.StatSets.at(id)->Values;
    values.erase(values.begin() + k);
    ForEachEntry(diff, [&](StageEnemy& entry) {
        if (entry.ID != id || entry.SetIndex < k) return;
        // With sets 0, 1 and 2, deleting 1 sends its entries to -1 and moves those on 2 to 1;
        // entries on 0 or -1 stay.
        entry.SetIndex = entry.SetIndex == k ? -1 : entry.SetIndex - 1;
    });
    // Deleting the last of three sets gives 1, and deleting the only set gives -1, the base set.
    return std::min(static_cast<int>(values.size()) - 1, k);
}

void FillAndRepairSets(StageDiff& diff, const StageData& basePower,
                       const std::function<bool(int id)>& isMapObject) {
    std::vector<int> used;
    ForEachEntry(diff, [&](StageEnemy& entry) {
        if (std::ranges::find(used, entry.ID) == used.end()) used.push_back(entry.ID);
    });

    auto& table = diff.StatSets.entries();
    // Collected first and erased afterwards, because erasing inside the loop would invalidate its
    // iterator.
    std::vector<int> unused;
    for (const auto& [id, sets] : table) {
        if (std::ranges::find(used, id) == used.end()) unused.push_back(id);
    }
    for (const int id : unused) table.erase(id);

    for (const int id : used) {
        // A map object keeps the sets it has but isn't given one.
        if (isMapObject(id)) continue;
        auto& values = diff.StatSets[id]->Values;
        if (!values.empty()) continue;
        std::shared_ptr<EnemyStatSet> base = BaseSet(basePower, id);
        values.push_back(base ? base : std::make_shared<EnemyStatSet>());
        ForEachEntry(diff, [&](StageEnemy& entry) {
            if (entry.ID == id) entry.SetIndex = 0;
        });
    }

    ForEachEntry(diff, [&](StageEnemy& entry) {
        if (!diff.StatSets.contains(entry.ID)) return;
        const int count = CountOf(diff, entry.ID);
        // Entries on the base set, at -1, move to set 0 too, not only those past the end.
        if (entry.SetIndex < 0 || entry.SetIndex >= count) entry.SetIndex = 0;
    });
}

bool ApplyLevel(StageDiff& diff, const BaseEnemyData& sheet, int id, int setIndex, int level) {
    if (setIndex < 0 || setIndex >= CountOf(diff, id)) return false;
    // Level 12 needs a row named "Campaign12"; an unknown level never gets as far as the stat
    // lookup.
    const std::string rowName = "Campaign" + std::to_string(level);
    if (std::ranges::find(sheet.Campaigns, rowName, &CampaignStatInfo::Name) == sheet.Campaigns.end()) {
        return false;
    }
    const EnemyStat stat = sheet.GetBaseEnemyInfoById(id, level);
    EnemyStatSet& set = *diff.StatSets.at(id)->Values[setIndex];
    set.dam = stat.DMG;
    set.hp = stat.HP;
    return true;
}

std::optional<float> MultiplierFromPercent(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    const std::optional<float> percent = ParseFloat(text);
    if (!percent) return std::nullopt;
    // "-25" gives 0.75, which PercentText turns back into -25.
    return *percent / 100 + 1;
}

std::string PercentText(float multiplier) {
    return ToText((multiplier - 1) * 100);
}

}  // namespace qm::stat_sets
