/*
 * Reads one difficulty's share of a level's mission flags and counts the passed ones.
 */
#include "data/campaign/player_level_data.h"

#include <algorithm>

namespace qm {

std::array<int, kMissionsPerDifficulty> PlayerLevelData::GetSelectedLevelPassedData(int difficulty) const {
    const int block = difficulty >= 0 && difficulty < kDifficultyCount ? difficulty : 0;
    std::array<int, kMissionsPerDifficulty> flags{};
    // The flags lie in blocks of three, so difficulty 2 copies entries 6 to 8.
    std::copy_n(missionPassed.begin() + block * kMissionsPerDifficulty, flags.size(), flags.begin());
    return flags;
}

int PlayerLevelData::StarsIn(int difficulty) const {
    return static_cast<int>(std::ranges::count(GetSelectedLevelPassedData(difficulty), 1));
}

bool PlayerLevelData::IsFirstTime(int difficulty) const {
    // A full star total rules out a first time, whatever the flags say.
    return star < kDifficultyCount * kMissionsPerDifficulty && StarsIn(difficulty) == 0;
}

}  // namespace qm
