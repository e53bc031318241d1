#pragma once

#include "data/enums.h"
#include "engine/base/ordered_map.h"

namespace qm {

class Source;

// How one kind of sub-index is rolled and capped, all in percent.
struct IndexCondition {
    int minValue = 1;  // Also the step of the roll.
    int maxValue = 1;
    float maxCap = 0;

    void Read(const Source& source);
    // A multiple of `minValue` up to `maxValue`, each equally likely.
    int RandomValue() const;
    // A stored fraction brought within the lowest and the highest that a roll gives.
    float WithinRoll(float fraction) const;
    // `maxCap` as a fraction.
    float Cap() const { return maxCap / 100; }
};

using SubIndexCondition = OrderedMap<IndexType, IndexCondition>;
using WeightedDeviceSubIndex = OrderedMap<IndexType, int>;

}  // namespace qm
