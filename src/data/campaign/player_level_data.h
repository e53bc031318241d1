#pragma once

#include <array>

#include "data/enums.h"

namespace qm {

// 1 for each passed mission of a level: three for each difficulty, easy first.
using MissionFlags = std::array<int, kDifficultyCount * kMissionsPerDifficulty>;

// The stored result of one campaign level.
struct PlayerLevelData {
    std::array<int, kDifficultyCount> highScore{};
    int star = 0;  // The missions passed over all difficulties.
    std::array<int, kDifficultyCount> diffLoseCounts{};
    MissionFlags missionPassed{};

    // An unknown difficulty reads as easy.
    std::array<int, kMissionsPerDifficulty> GetSelectedLevelPassedData(int difficulty) const;
    int StarsIn(int difficulty) const;
    // No mission of the difficulty has been passed.
    bool IsFirstTime(int difficulty) const;
};

}  // namespace qm
