/*
 * Maps the 64-bit numbers of one seeded sequence to integers, fractions and points, so the order
 * of calls decides what each gets.
 */
#include "engine/base/random.h"

#include "engine/base/run_state.h"

namespace qm {

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomSource::Int(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, as the width of the range can overflow an int.
    const uint64_t span = int64_t{high} - low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomSource::Float(float low, float high) {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    const double t = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(low + (double{high} - low) * t);
}

Vec2 RandomSource::InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within half the radius.
    const float radius = std::sqrt(Float());
    return Direction(Float(0, 360)) * radius;
}

RandomSource& Random::Shared() {
    struct SharedSource : RandomSource {};
    return RunState<SharedSource>();
}

}  // namespace qm
