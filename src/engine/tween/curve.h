#pragma once

#include <initializer_list>
#include <vector>

namespace qm {

class Source;

// The cubic that leaves `from` and reaches `to` with the given slopes, at `t` in 0..1.
template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from + t * fromSlope) + t * t * ((1 + 2 * u) * to - u * toSlope);
}

// A value over time: cubic Hermite pieces between keys, level before the first key and after the last.
// In content it is a list of keys, each [time, value] or [time, value, inTangent, outTangent].
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    // The keys' times must increase.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    void Read(const Source& source);

    // A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    bool empty() const { return keys.empty(); }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace qm
