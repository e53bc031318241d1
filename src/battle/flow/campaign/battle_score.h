// How a finished campaign battle is judged and totalled.
#pragma once

#include "data/campaign/player_level_data.h"
#include "data/stage/stage_data.h"

namespace qm {

// What missions are measured against.
struct BattleFeats {
    int kills = 0;
    float killRatio = 0;
    float healthRatio = 0;
    int bossKills = 0;
};

bool IsMissionMet(const StageMission& mission, const BattleFeats& feats);

// Marks the missions that were met, and gives the difficulty's stars, earlier battles' included. A dead
// player has none.
int MarkMissions(MissionFlags& missionPassed, int difficulty, const SharedList<StageMission>& missions,
                 const BattleFeats& feats);

// What a plane's fitted devices, and a pet with the perk, add to the gold or the score. A fraction.
float ResultBonus(int planeIndex, IndexType type, bool hasPetPerk);

}  // namespace qm
