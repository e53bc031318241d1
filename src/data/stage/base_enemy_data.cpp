/*
 * Finds the suggested stats of an enemy in two steps: the column whose list holds the enemy's id,
 * then the row named after the level.
 */
#include "data/stage/base_enemy_data.h"

#include <algorithm>

namespace qm {

QM_REGISTER(BaseEnemyData);

void EnemyStat::Describe(Fields& fields) {
    fields.Add("HP", HP);
    fields.Add("DMG", DMG);
}

void CampaignStatInfo::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("Stats", Stats);
    fields.Add("DifficultyParams", DifficultyParams);
}

void BaseEnemyData::Describe(Fields& fields) {
    fields.Add("CampaignSheetName", CampaignSheetName);
    fields.Add("ClassSheetName", ClassSheetName);
    fields.Add("EnemyStatColumns", EnemyStatColumns);
    fields.Add("Campaigns", Campaigns);
}

EnemyStat BaseEnemyData::GetBaseEnemyInfoById(int id, int level) const {
    const std::string rowName = "Campaign" + std::to_string(level);
    for (const auto& [column, ids] : EnemyStatColumns) {
        // The first column that lists the id wins. The row is searched only after that, so an
        // unlisted enemy gives zeros even for a level without a row.
        if (std::ranges::count(ids.Values, id) == 0) continue;
        const auto row = std::ranges::find(Campaigns, rowName, &CampaignStatInfo::Name);
        if (row == Campaigns.end()) Fail("the stat sheet has no row \"{}\"", rowName);
        // The column's range is the key here too, so each row's Stats must use the same ranges as
        // EnemyStatColumns.
        return row->Stats.at(column);
    }
    return {};
}

}  // namespace qm
