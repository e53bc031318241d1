/*
 * Loads the difficulty table of one class of player and turns it down if a wave is named twice, so
 * that at most one entry applies to a wave.
 */
#include "data/stage/dda_data.h"

#include <set>

namespace qm {

void DDAWaveInfo::Describe(Fields& fields) {
    fields.Add("waveIndex", waveIndex);
    fields.Add("enemyId", enemyId);
    fields.Add("hpPercent", hpPercent);
    fields.Add("damPercent", damPercent);
    fields.Add("speedBulletPercent", speedBulletPercent);
    fields.Add("concurrentBulletPercent", concurrentBulletPercent);
    fields.Add("bulletLevel", bulletLevel);
}

void DDAData::Read(const Source& source) {
    source.IntoFields([&](Fields& fields) {
        fields.Add("id", id);
        fields.Add("waveInfos", waveInfos);
    });
    if (ListsAWaveTwice()) source.Reject("a wave is adjusted twice");
}

bool DDAData::ListsAWaveTwice() const {
    std::set<int> seen;
    for (const auto& info : waveInfos) {
        for (const int wave : info->waveIndex) {
            // The insertion reports false for a number already seen, also within one entry: {2, 5,
            // 2} fails at the second 2.
            if (!seen.insert(wave).second) return true;
        }
    }
    return false;
}

}  // namespace qm
