#pragma once

#include "engine/base/math.h"

namespace qm {

// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) / 2.0f; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }

    // The point at a fraction of each side, and the reverse.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    Vec2 FractionOf(Vec2 point) const {
        return {Ratio(point.x - min.x, width()), Ratio(point.y - min.y, height())};
    }
    Rect Part(Rect fractions) const { return {At(fractions.min), At(fractions.max)}; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(Rect other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(Rect other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(Rect other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    // The smallest upright rectangle around this one after a transform.
    Rect Transformed(const Affine& matrix) const {
        return Around(matrix.Point(center()), glm::abs(matrix.x * width()) + glm::abs(matrix.y * height()));
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

}  // namespace qm
