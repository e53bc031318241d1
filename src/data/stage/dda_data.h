// Difficulty adjustment: how a stage is made harder or easier for one class of player.
#pragma once

#include <memory>
#include <vector>

#include "data/stage/shared_list.h"

namespace qm {

// The change made to some waves. The percentages are fractions: 0.2 is a fifth more.
struct DDAWaveInfo {
    std::vector<int> waveIndex;
    std::vector<int> enemyId;  // Empty means every enemy of those waves.
    float hpPercent = 0;
    float damPercent = 0;
    float speedBulletPercent = 0;
    float concurrentBulletPercent = 0;
    int bulletLevel = 0;  // Replaces the width of the guns' fans.

    void Describe(Fields& fields);
};

// The table of one class. No wave is listed by two of its entries.
struct DDAData {
    int id = 0;
    SharedList<std::shared_ptr<DDAWaveInfo>> waveInfos;

    void Read(const Source& source);
    bool ListsAWaveTwice() const;
};

}  // namespace qm
