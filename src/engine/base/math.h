#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

namespace qm {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

// Truncates toward zero. Values beyond the range saturate, and NaN gives 0.
constexpr int ToInt(double value) {
    if (value != value) return 0;
    return value >= kIntMax ? kIntMax : value <= kIntMin ? kIntMin : static_cast<int>(value);
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
// Halves go to the even neighbour. (Text formats round them away from zero instead.)
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

constexpr int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, kIntMin, kIntMax));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(int64_t{a} * b);
}

// A container's size as the int that game rules count in.
template <class Container>
constexpr int Count(const Container& items) {
    return static_cast<int>(std::size(items));
}

// Unlike std::clamp this tolerates low > high, which happens with empty tables: low wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::max(low, std::min(value, high));
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// A quotient that is 0 when the divisor is.
constexpr float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

// Wraps a value into [0, length).
inline float Repeat(float value, float length) {
    if (value >= 0 && value < length) return value;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
inline float NormalizeAngle(float degrees) {
    return Repeat(degrees, 360);
}
// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = NormalizeAngle(to - from);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(SquaredLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
// The unit vector along v, or zero when v is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0, 0);
}
// The unit vector at an angle counted anticlockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}
// The angle of v in degrees, in [-180, 180].
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadiansToDegrees;
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 x = Direction(degrees);
    return {v.x * x.x - v.y * x.y, v.x * x.y + v.y * x.x};
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // `heading` is the unit vector of the rotation.
    static Affine From(Vec2 position, Vec2 heading, Vec2 scale) {
        return {heading * scale.x, Vec2(-heading.y, heading.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }

    // A collapsed transform has no inverse; it maps everything back to the origin.
    Affine Inverse() const {
        const float factor = Ratio(1, x.x * y.y - x.y * y.x);
        Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace qm
