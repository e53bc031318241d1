#include "engine/tween/easing.h"

#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace qm {
namespace {

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

// A dropped ball played backwards: half an arc, then three whole ones, each half as long as the last.
float Bounce(float t) {
    constexpr float kWholeFall = 2.75f;
    float time = (1 - t) * kWholeFall + 1;
    float halfArc = 1;
    for (int bounce = 0; bounce < 3 && time > 2 * halfArc; ++bounce) {
        time -= 2 * halfArc;
        halfArc /= 2;
    }
    return time * (2 * halfArc - time);
}

// The "In" form of each family; the other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Elastic,
    Back,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace qm
