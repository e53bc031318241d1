#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace qm {

// A small seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    // From `low` up to but not including `high`; `low` when the range is empty.
    int Int(int low, int high);
    // Between the two bounds, both included, in either order.
    float Float(float low = 0, float high = 1);
    Vec2 InsideUnitCircle();

private:
    uint64_t state;
};

// The run's shared generator, which decides play. Whatever is only drawn keeps a RandomSource of its own.
class Random {
public:
    static RandomSource& Shared();

    static int Int(int low, int high) { return Shared().Int(low, high); }
    static float Float(float low = 0, float high = 1) { return Shared().Float(low, high); }
    static Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }

    static decltype(auto) Pick(auto& items) { return items.at(Int(0, Count(items))); }
};

}  // namespace qm
