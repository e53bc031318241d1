#include "data/devices/index_condition.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/random.h"

namespace qm {

void IndexCondition::Read(const Source& source) {
    source.IntoFields([&](Fields& fields) {
        fields.Require("minValue", minValue);
        fields.Require("maxValue", maxValue);
        fields.Require("maxCap", maxCap);
    });
    if (minValue < 1) source.Reject("minValue is at least 1");
}

int IndexCondition::RandomValue() const {
    return minValue * Random::Int(1, maxValue / minValue + 1);
}

// As the roll is stored: its percent divided by 100 in floats, so that every rolled value stays as it is.
float IndexCondition::WithinRoll(float fraction) const {
    const int highest = minValue * std::max(maxValue / minValue, 1);
    return std::clamp(fraction, static_cast<float>(minValue) / 100, static_cast<float>(highest) / 100);
}

}  // namespace qm
