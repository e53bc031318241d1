#pragma once

#include <string>
#include <vector>

#include "core/util/ranges.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

namespace qm {

struct EnemyStat {
    int HP = 0;
    int DMG = 0;

    void Describe(Fields& fields);
};

// One campaign level's row of the sheet.
struct CampaignStatInfo {
    std::string Name;                       // "Campaign" and the level's number.
    OrderedMap<IntRange, EnemyStat> Stats;  // By column.
    std::vector<float> DifficultyParams = std::vector<float>(kDifficultyCount);

    void Describe(Fields& fields);
};

// The level editor's sheet of suggested stats: a row for each level, a column for each class of enemy.
class BaseEnemyData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Zeros for an enemy that no column lists; raises when the level has no row.
    EnemyStat GetBaseEnemyInfoById(int id, int level) const;

    std::string CampaignSheetName;
    std::string ClassSheetName;
    OrderedMap<IntRange, SerializableInts> EnemyStatColumns;  // The enemy ids of each column.
    std::vector<CampaignStatInfo> Campaigns;
};

}  // namespace qm
