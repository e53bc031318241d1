#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace qm::terrain {

using Vec2 = glm::vec2;

// Every ground is one tile of this many pixels that repeats in both directions. Lengths and heights are in
// pixels, and y points down.
inline constexpr int kWidth = 864;
inline constexpr int kHeight = 2016;
inline constexpr int kPixels = kWidth * kHeight;
inline constexpr float kTau = 6.2831853f;

inline int Wrap(int value, int length) {
    return (value % length + length) % length;
}
inline int IndexOf(int x, int y) {
    return Wrap(y, kHeight) * kWidth + Wrap(x, kWidth);
}
inline int IndexOf(Vec2 point) {
    return IndexOf(static_cast<int>(point.x), static_cast<int>(point.y));
}
inline Vec2 PointOf(int index) {
    return Vec2(index % kWidth, index / kWidth);
}

// Rises smoothly from 0 at `from` to 1 at `to`, which may be the lower of the two.
inline float Ease(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A random source that gives the same numbers with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(generator() >> 8) / (1 << 24);
    }
    int Below(int count) { return static_cast<int>(generator() % count); }
    bool Chance(float probability) { return Between(0, 1) < probability; }
    Vec2 Point() { return {Between(0, kWidth), Between(0, kHeight)}; }

private:
    std::mt19937 generator;
};

// One number for each pixel.
using Field = std::vector<float>;

struct NoiseShape {
    float size = 100;  // of the largest features
    int octaves = 1;
    float roughness = 0.5f;  // the strength of each octave relative to the one before
    bool ridged = false;     // sharp crests, as mountains have
    float stretch = 1;       // features are this many times taller than wide
};

// Fractal gradient noise with a mean of 0 and a standard deviation of 1.
Field Noise(Dice& dice, NoiseShape shape);
// Reads each value from a point pushed aside by noise, which makes shapes meander.
Field Warped(const Field& field, Dice& dice, NoiseShape shape, float distance);
Field Blurred(Field field, int radius);
// Shifts the field so that `share` of it lies above zero.
void Flood(Field& field, float share);

// A mosaic of irregular plates.
struct Plates {
    Field edge;  // the distance to the nearest joint
    Field tone;  // one number from 0 to 1 for each plate
};
Plates Crack(Dice& dice, float size, float wobble);

}  // namespace qm::terrain
