/*
 * Reads keys in order of time, then finds the two around a given time and blends them with
 * Hermite.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace qm {

void Curve::Read(const Source& source) {
    keys.clear();
    for (size_t i = 0; i < source.ListSize(); ++i) {
        const Source item = source.Item(i);
        std::vector<float> numbers = item.As<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 4) item.Reject("a key is two or four numbers");
        // Two numbers leave both tangents at 0, so the curve is level at that key.
        numbers.resize(4);
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Reject("the keys' times must increase");
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto to =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;
    const auto from = to - 1;
    const float span = to->time - from->time;
    // Tangents are per unit of time but Hermite's `t` runs 0..1, so a tangent of 3 over a span of
    // 2 becomes 6.
    return Hermite(from->value, from->outTangent * span, to->value, to->inTangent * span,
                   (time - from->time) / span);
}

}  // namespace qm
