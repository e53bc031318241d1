/*
 * Expands a pet's few tuning values into one row per level when the asset is enabled, so tuning
 * must have been read before OnEnable runs.
 */
#include "data/planes/pet_data.h"

namespace qm {

QM_REGISTER(PetData);

void PetTuning::Describe(Fields& fields) {
    fields.Add("levelCount", levelCount);
    fields.Require("unlockPrice", unlockPrice);
    fields.Require("price", price);
    fields.Require("attackPoint", attackPoint);
    fields.Require("attackSpeed", attackSpeed);
}

std::vector<PetLevel> PetTuning::Expand() const {
    std::vector<PetLevel> rows;
    for (int level = 0; level < levelCount; ++level) {
        // Dividing by levelCount - 1 puts the last row on the second stat: with 30 levels and an
        // attack of {100, 390}, row 0 has 100, row 10 has 200 and row 29 has 390.
        const float progress = Ratio(static_cast<float>(level), static_cast<float>(levelCount - 1));
        // The screen shows ten times the speed, so it moves in tenths.
        const float speed = std::round(Lerp(attackSpeed[0], attackSpeed[1], progress) * 10) / 10;
        // Row 0 takes unlockPrice, so the curve is first asked for level 1.
        rows.push_back({level == 0 ? unlockPrice : price.At(level),
                        RoundToInt(Lerp(attackPoint[0], attackPoint[1], progress)), speed});
    }
    return rows;
}

void PetData::Describe(Fields& fields) {
    fields.Add("planePrefab", planePrefab);
    fields.Add("thumb", thumb);
    fields.Require("petName", petName);
    fields.Require("description", description);
    fields.Add("levelUnlockSkill", levelUnlockSkill);
    fields.Require("tuning", tuning);
}

void PetData::OnEnable() {
    levels = tuning.Expand();
}

}  // namespace qm
