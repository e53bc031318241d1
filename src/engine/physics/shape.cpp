/*
 * Stores areas as convex pieces and answers overlap and ray questions piece by piece through
 * Box2D. The setters hand `Finish` a flat list of local corners, in which each run of
 * `cornersPerPiece` is one piece, and it derives the extent from them. A query takes the pieces to
 * the world by the place it is given, so nothing here needs an update when a node moves. Rounding
 * is kept as a radius beside the corners, and is added to distances instead of to the outline.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {
namespace {

// Lets shapes that just meet count as touching in spite of float rounding.
constexpr float kTouchingGap = 1e-5f;
const b2Transform kInPlace({0, 0}, b2Rot(0));

// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0, 0), (2, 0), (0, 1) give 2, and three
    // points in line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Compares each side with the later ones, except its next neighbour. Two sides cross only when
// each has its ends strictly on both sides of the other, so the first and last side, which share a
// corner, give a product of 0 and pass.
bool CrossesItself(std::span<const Vec2> outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t k = i + 2; k < count; ++k) {
            const Vec2 a = outline[i], b = outline[i + 1], c = outline[k], d = outline[(k + 1) % count];
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

// Whether a triangle of neighbouring corners can be cut off an anticlockwise outline.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline) {
    // A point on the triangle's border blocks the cut as one inside does. Points that coincide
    // with a corner are let through, or the triangle's own corners would block it.
    return Turn(a, b, c) > 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                      Turn(c, a, p) >= 0;
           });
}

// Cuts off one ear after another, at most n - 2 for n corners. Each round either shortens the
// outline or moves on, so the loop ends.
std::vector<Vec2> Triangulate(std::vector<Vec2> outline) {
    float area = 0;
    // A fan from the first corner adds up to twice the signed area: a unit square gives 1 + 1 = 2,
    // or -2 when clockwise. Fewer than three corners leave 0 and are turned down.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area == 0 || CrossesItself(outline)) return {};
    // `IsEar` takes a left turn for a convex corner, which holds only for an anticlockwise
    // outline.
    if (area < 0) std::reverse(outline.begin(), outline.end());

    std::vector<Vec2> triangles;
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        if (IsEar(a, b, c, outline)) {
            triangles.insert(triangles.end(), {a, b, c});
        } else if (Turn(a, b, c) != 0) {
            // This corner has to wait until others are gone. One in line with its neighbours,
            // whose turn is 0, is instead dropped below without a triangle.
            ++i;
            continue;
        }
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        // The cut changes the neighbours' angles, so a corner passed over before may be an ear
        // now.
        i = 0;
    }
    return triangles;
}

}  // namespace

// The convex hull of some world points, rounded.
struct Shape::Piece {
    // Room for a box's four corners and their four swept copies.
    std::array<b2Vec2, 8> points;
    int count = 0;
    float radius = 0;

    void Add(Vec2 point) { points[count++].Set(point.x, point.y); }

    bool Touches(const Piece& other) const {
        b2DistanceInput input;
        input.proxyA.Set(points.data(), count, 0);
        input.proxyB.Set(other.points.data(), other.count, 0);
        input.transformA = input.transformB = kInPlace;
        input.useRadii = false;
        // `b2Distance` reads the cache before it writes it; a count of zero makes it start afresh.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // The distance is between the bare hulls, so the radii come in here: circles of radius 1
        // and 2 touch when their centres are 3 apart.
        return output.distance <= radius + other.radius + kTouchingGap;
    }

    // The rim is a circle about each corner, and each side pushed out by the radius.
    void Cast(const b2RayCastInput& ray, std::optional<Crossing>& nearest) const {
        const auto consider = [&](const b2Shape& rim) {
            b2RayCastOutput hit;
            if (rim.RayCast(&hit, ray, kInPlace, 0) && (!nearest || hit.fraction < nearest->fraction)) {
                nearest = Crossing{hit.fraction, {hit.normal.x, hit.normal.y}};
            }
        };
        for (int i = 0; i < count; ++i) {
            b2CircleShape corner;
            corner.m_p = points[i];
            corner.m_radius = radius;
            // Without rounding, the sides alone make up the rim.
            if (radius > 0) consider(corner);

            const b2Vec2 next = points[(i + 1) % count];
            // This is the side turned a quarter to the right, which points outward on an
            // anticlockwise piece. It matters only for segments, as boxes and triangles have no
            // radius; a segment's two passes, there and back, give its two flanks.
            b2Vec2 outward = b2Cross(next - points[i], 1);
            // A circle's single corner is its own neighbour and has no side.
            if (outward.Normalize() == 0) continue;
            b2EdgeShape side;
            side.SetTwoSided(points[i] + radius * outward, next + radius * outward);
            consider(side);
        }
    }
};

void Shape::SetCircle(Vec2 middle, float radius) {
    const Vec2 corner[] = {middle};
    Finish(corner, 1, radius);
}

void Shape::SetBox(Vec2 middle, Vec2 size) {
    const Vec2 half = size * 0.5f;
    const Vec2 box[] = {middle - half, middle + Vec2(half.x, -half.y), middle + half,
                        middle + Vec2(-half.x, half.y)};
    Finish(box, 4, 0);
}

bool Shape::SetPolygon(std::span<const Vec2> outline) {
    const std::vector<Vec2> triangles = Triangulate({outline.begin(), outline.end()});
    // A rejected outline leaves a shape without corners, which overlaps nothing and stops no ray.
    Finish(triangles, 3, 0);
    return !triangles.empty();
}

void Shape::SetLine(std::span<const Vec2> points, float radius) {
    std::vector<Vec2> segments;
    // Inner points are stored twice, once for each segment they end: a, b, c become a, b, b, c. A
    // single point gives no segment.
    for (size_t i = 1; i < points.size(); ++i) segments.insert(segments.end(), {points[i - 1], points[i]});
    Finish(segments, 2, radius);
}

void Shape::Finish(std::span<const Vec2> corners, size_t perPiece, float radius) {
    cornerCount = corners.size();
    // `Corners` picks the store by the same test on the count, so the two must change together.
    if (cornerCount <= kInlineCorners) {
        std::copy(corners.begin(), corners.end(), fewCorners.begin());
        manyCorners.clear();
    } else {
        manyCorners.assign(corners.begin(), corners.end());
    }
    cornersPerPiece = perPiece;
    reach.rounding = radius;
    reach.isLine = perPiece == 2;
    // An empty shape gets an empty box at its origin, as there is no first corner to start from.
    Vec2 low = corners.empty() ? Vec2(0) : corners.front();
    Vec2 high = low;
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    reach.centre = (low + high) * 0.5f;
    reach.halfSize = (high - low) * 0.5f;
}

std::span<const Vec2> Shape::Corners() const {
    if (cornerCount <= kInlineCorners) return {fewCorners.data(), cornerCount};
    return manyCorners;
}

float Shape::Extent::RoundingAt(const Affine& place) const {
    // The columns of `place` are the transformed unit axes, so their lengths are the scales: a
    // rounding of 0.5 under a scale of 2 by 3 becomes 1.5.
    return rounding * std::sqrt(std::max(glm::dot(place.x, place.x), glm::dot(place.y, place.y)));
}

Rect Shape::Extent::BoundsAt(const Affine& place) const {
    const Vec2 middle = place.Point(centre);
    // Absolute values make the box hold under rotation: a half size of (2, 1) turned by 90 degrees
    // reaches (1, 2).
    const Vec2 reach = glm::abs(place.x) * halfSize.x + glm::abs(place.y) * halfSize.y + RoundingAt(place);
    return {middle - reach, middle + reach};
}

Shape::Piece Shape::PieceAt(size_t firstCorner, const Affine& place, Vec2 sweep) const {
    Piece piece;
    piece.radius = reach.RoundingAt(place);
    const std::span<const Vec2> corners = Corners();
    for (size_t i = 0; i < cornersPerPiece; ++i) {
        const Vec2 corner = place.Point(corners[firstCorner + i]);
        piece.Add(corner);
        // The hull of a convex piece at both ends of a straight way is the whole area it passes
        // over, so a thin shape in between is not jumped.
        if (sweep != Vec2(0)) piece.Add(corner + sweep);
    }
    return piece;
}

bool Shape::Overlaps(const Affine& place, const Shape& other, const Affine& otherPlace, Vec2 sweep) const {
    for (size_t i = 0; i < cornerCount; i += cornersPerPiece) {
        const Piece piece = PieceAt(i, place, sweep);
        for (size_t k = 0; k < other.cornerCount; k += other.cornersPerPiece) {
            if (piece.Touches(other.PieceAt(k, otherPlace))) return true;
        }
    }
    return false;
}

std::optional<Crossing> Shape::Cast(const Affine& place, Vec2 from, Vec2 to) const {
    Piece start;
    // The start is a piece of one point and no radius, so that `Touches` can tell whether it lies
    // inside.
    start.Add(from);
    const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
    std::optional<Crossing> nearest;
    for (size_t i = 0; i < cornerCount; i += cornersPerPiece) {
        const Piece piece = PieceAt(i, place);
        // Inside one piece means inside the shape, so a hit already found on an earlier piece is
        // dropped too.
        if (piece.Touches(start)) return std::nullopt;
        // Sides between neighbouring pieces are tested as well, but a ray from outside meets the
        // outer rim no later, and the smallest fraction wins.
        piece.Cast(ray, nearest);
    }
    return nearest;
}

}  // namespace qm
