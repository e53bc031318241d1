#pragma once

#include "data/enums.h"

namespace qm {

// What the player has of one plane or pet.
struct PlaneSpec {
    PlayerPlaneState state = PlayerPlaneState::Unavailable;
    int currentLevel = 0;  // A row of its level table.
    bool unlockSkill = false;
    // As they were when the run began: GetUniqueCard and GetLevelEvolve are current.
    int numberUniqueCard = 0;
    int numberLevelEvolve = 0;

    bool IsAvailable() const { return state == PlayerPlaneState::Available; }
};

}  // namespace qm
