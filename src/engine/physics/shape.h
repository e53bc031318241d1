#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/rect.h"

namespace qm {

// Where a segment enters a shape.
struct Crossing {
    float fraction;
    Vec2 normal;
};

// An area made of convex pieces with rounded corners: a circle is a rounded point, a thick line is rounded
// segments, a polygon is triangles. The `place` of a shape takes it to the world.
class Shape {
public:
    // The box around the corners, the rounding, and whether the shape is a line: all that its bounds take,
    // small enough to be kept beside each of many moving shapes.
    struct Extent {
        Vec2 centre{0, 0};
        Vec2 halfSize{0, 0};
        float rounding = 0;
        bool isLine = false;

        Rect BoundsAt(const Affine& place) const;
        // Round things stay round under an uneven scale: they take the larger one.
        float RoundingAt(const Affine& place) const;
    };

    void SetCircle(Vec2 centre, float radius);
    void SetBox(Vec2 centre, Vec2 size);
    // False when the outline has no area or crosses itself.
    bool SetPolygon(std::span<const Vec2> outline);
    void SetLine(std::span<const Vec2> points, float radius);

    bool isLine() const { return reach.isLine; }
    const Extent& extent() const { return reach; }
    Rect BoundsAt(const Affine& place) const { return reach.BoundsAt(place); }
    // Whether this shape meets the other anywhere between its place and that place moved by `sweep`.
    bool Overlaps(const Affine& place, const Shape& other, const Affine& otherPlace,
                  Vec2 sweep = {0, 0}) const;
    // Nothing for a segment that starts inside.
    std::optional<Crossing> Cast(const Affine& place, Vec2 from, Vec2 to) const;

private:
    struct Piece;

    void Finish(std::span<const Vec2> corners, size_t perPiece, float radius);
    std::span<const Vec2> Corners() const;
    Piece PieceAt(size_t firstCorner, const Affine& place, Vec2 sweep = {0, 0}) const;

    // A circle's or a box's corners lie in the shape itself, beside the rest of what a contact test reads; a
    // polygon's or a line's, apart.
    static constexpr size_t kInlineCorners = 4;

    Extent reach;
    size_t cornersPerPiece = 1;
    size_t cornerCount = 0;
    std::array<Vec2, kInlineCorners> fewCorners{};
    std::vector<Vec2> manyCorners;
};

}  // namespace qm
