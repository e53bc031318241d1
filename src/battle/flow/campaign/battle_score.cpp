/*
 * Judges a battle by testing each stage mission against its figures and counting stars over old
 * and new flags together, and separately works out the fraction that equipment and a pet perk add
 * to a reward.
 */
#include "battle/flow/campaign/battle_score.h"

#include "battle/player/player_controller.h"
#include "data/data_manager.h"

namespace qm {
namespace {

constexpr float kPetPerkBonus = 0.1f;

}  // namespace

bool IsMissionMet(const StageMission& mission, const BattleFeats& feats) {
    switch (mission.type) {
        case StageMissionType::KillTotal: return feats.kills >= mission.value;
        case StageMissionType::KillPC: return feats.killRatio >= mission.value;
        case StageMissionType::HPPC: return feats.healthRatio >= mission.value;
        case StageMissionType::Target: return feats.bossKills > 0;
    }
    return false;
}

int MarkMissions(MissionFlags& missionPassed, int difficulty, const SharedList<StageMission>& missions,
                 const BattleFeats& feats) {
    if (feats.healthRatio <= 0) return 0;
    for (int i = 0; i < Count(missions); ++i) {
        // Each difficulty owns a run of kMissionsPerDifficulty flags. A missed mission leaves its
        // flag alone, so a pass from an earlier battle survives.
        if (IsMissionMet(missions[i], feats)) missionPassed.at(difficulty * kMissionsPerDifficulty + i) = 1;
    }
    return PlayerLevelData{.missionPassed = missionPassed}.StarsIn(difficulty);
}

float ResultBonus(int planeIndex, IndexType type, bool hasPetPerk) {
    const float fitted = SumOfSubIndex(PlayerController::UsedEquipment(planeIndex), type) +
                         SumOfSubIndex(PlayerController::UsedSubWeapon(planeIndex), type);
    // The perk is added after Capped, so its 0.1 comes on top of whatever that call allows.
    return DataManager::Instance().Capped(type, fitted) + (hasPetPerk ? kPetPerkBonus : 0);
}

}  // namespace qm
