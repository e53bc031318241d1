// How a pet is bought, levelled up and seated. The operations charge without asking.
#pragma once

#include "data/planes/pet_data.h"
#include "data/planes/plane_spec.h"

namespace qm {

enum class PetSlot { Left, Right };

// Where one pet stands at this moment.
struct PetProgress {
    explicit PetProgress(int index);

    const PetLevel& row() const { return data->levels.at(spec.currentLevel); }
    // At the last row, that row again.
    const PetLevel& nextRow() const { return isLastRow() ? row() : data->levels.at(spec.currentLevel + 1); }
    bool isLastRow() const { return spec.currentLevel >= Count(data->levels) - 1; }
    bool canLevelUp() const { return spec.IsAvailable() && !isLastRow(); }
    // There is gold to spare for its next level.
    bool suggestsUpgrade() const;
    bool isSeated() const;
    GameCurrency price() const { return data->levels.at(0).price; }
    std::string NameTerm() const { return "Pet/" + data->petName; }

    int index;
    Ref<PetData> data;
    PlaneSpec spec;
};

void BuyPet(int pet);
void LevelUpPet(int pet);
// A seated pet leaves its seat, whichever that is; any other takes `slot`.
void TogglePetSeat(int pet, PetSlot slot);

}  // namespace qm
