/*
 * Turns a level into a gold price by evaluating the quadratic, scaling it by the factor and
 * rounding to tens.
 */
#include "data/planes/price_curve.h"

#include "engine/assets/fields.h"

namespace qm {

void PriceCurve::Describe(Fields& fields) {
    fields.Require("first", first);
    fields.Add("perLevel", perLevel);
    fields.Add("perLevelSquared", perLevelSquared);
}

GameCurrency PriceCurve::At(int level, float factor) const {
    const auto x = static_cast<float>(level);
    return RoundedGold((first + perLevel * x + perLevelSquared * x * x) * factor);
}

GameCurrency RoundedGold(float amount) {
    constexpr int kStep = 10;
    // Rounds in units of ten: 1234 becomes 123, then 1230. The product saturates instead of
    // overflowing.
    return {GameCurrencyType::Gold, SaturatingMultiply(RoundToInt(amount / kStep), kStep)};
}

}  // namespace qm
