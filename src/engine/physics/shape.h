#pragma once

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
    void SetCircle(Vec2 centre, float radius);
    void SetBox(Vec2 centre, Vec2 size);
    // False when the outline has no area or crosses itself.
    bool SetPolygon(std::span<const Vec2> outline);
    void SetLine(std::span<const Vec2> points, float radius);

    bool isLine() const { return cornersPerPiece == 2; }
    Rect BoundsAt(const Affine& place) const;
    // Whether this shape meets the other anywhere between its place and that place moved by `sweep`.
    bool Overlaps(const Affine& place, const Shape& other, const Affine& otherPlace,
                  Vec2 sweep = {0, 0}) const;
    // Nothing for a segment that starts inside.
    std::optional<Crossing> Cast(const Affine& place, Vec2 from, Vec2 to) const;

private:
    struct Piece;

    void Finish(size_t corners, float radius);
    float RoundingAt(const Affine& place) const;
    Piece PieceAt(size_t firstCorner, const Affine& place, Vec2 sweep = {0, 0}) const;

    Vec2 centre{0, 0};  // Of the box around the corners.
    Vec2 extent{0, 0};
    float rounding = 0;
    size_t cornersPerPiece = 1;
    std::vector<Vec2> corners;
};

}  // namespace qm
