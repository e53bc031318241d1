#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

struct LevelWin;

// What only the running battle knows; the rest of a report comes from GameData and the saved state.
struct BattleFigures {
    float healthFraction = 0;
    int maxHP = 0;
    int kills = 0;
    int totalEnemies = 0;
    int currentWave = 0;
    bool bossComing = false;
    std::vector<int> waveHits = {};
    std::vector<float> waveDamage = {};
};

// Reports the end of a campaign battle at the selected difficulty.
namespace BattleReports {

// The battle fills in the figures when asked. Without one they are all zero.
void SetSource(Callback<BattleFigures&> source);

// The skill rating, for an easy battle at a level that is open, and then the finish event.
void Report(int levelIndex, bool pass, int star, int loseCount);
// Answers DataSignals::levelWon.
void ReportWin(const LevelWin& win);

}  // namespace BattleReports
}  // namespace qm
