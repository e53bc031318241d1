#include "data/devices/index_condition.h"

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

}  // namespace qm
