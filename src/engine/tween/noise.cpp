#include "engine/tween/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qm {
namespace {

uint32_t Scramble(int64_t x, int64_t y) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + 1;
    hash = (hash ^ (hash >> 16)) * 0x7FEB352Du;
    hash = (hash ^ (hash >> 15)) * 0x846CA68Bu;
    return hash ^ (hash >> 16);
}

// The height, at an offset from a lattice point, of the slope that passes through that point.
float Slope(int64_t x, int64_t y, float dx, float dy) {
    constexpr uint32_t kDirections = 256;
    const float angle =
        static_cast<float>(Scramble(x, y) % kDirections) * 2 * std::numbers::pi_v<float> / kDirections;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

float Smooth(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const int64_t column = std::llround(std::floor(x));
    const int64_t row = std::llround(std::floor(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float low = std::lerp(Slope(column, row, dx, dy), Slope(column + 1, row, dx - 1, dy), Smooth(dx));
    const float high =
        std::lerp(Slope(column, row + 1, dx, dy - 1), Slope(column + 1, row + 1, dx - 1, dy - 1), Smooth(dx));
    // Unit slopes reach at most half the root of two either way.
    return std::clamp(0.5f + std::lerp(low, high, Smooth(dy)) / std::numbers::sqrt2_v<float>, 0.0f, 1.0f);
}

}  // namespace qm
