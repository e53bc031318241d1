#pragma once

#include <string>
#include <vector>

#include "data/planes/price_curve.h"
#include "data/resources/resource_ref.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace qm {

// One level of a pet; row 0 is level 1, and its price buys the pet.
struct PetLevel {
    GameCurrency price;
    int attackPoint = 0;
    float attackSpeed = 0;
};

// The few values that a pet's level rows are expanded from. The stats are {first level, last level}.
struct PetTuning {
    int levelCount = 30;
    GameCurrency unlockPrice;
    PriceCurve price;
    Vec2 attackPoint{0, 0};
    Vec2 attackSpeed{0, 0};

    void Describe(Fields& fields);
    std::vector<PetLevel> Expand() const;
};

// A pet of the roster. The name and description are terms under "Pet/".
class PetData : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    ResourceRef<Node> planePrefab;
    Picture thumb;
    std::string petName;
    std::string description;
    int levelUnlockSkill = 1;
    std::vector<PetLevel> levels;

private:
    PetTuning tuning;
};

}  // namespace qm
