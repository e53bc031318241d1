#pragma once

#include "data/game_currency.h"

namespace qm {

class Fields;

// The gold that a level costs: a quadratic in the level, rounded to tens.
struct PriceCurve {
    float first = 0;
    float perLevel = 0;
    float perLevelSquared = 0;

    void Describe(Fields& fields);
    GameCurrency At(int level, float factor = 1) const;
};

// The nearest multiple of ten, as prices are shown.
GameCurrency RoundedGold(float amount);

}  // namespace qm
