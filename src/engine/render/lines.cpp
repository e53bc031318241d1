/*
 * Turns a row of points into a textured band of triangles. LineRenderer and TrailRenderer bring
 * their points to screen space and hand them to Ribbon::DrawAlong, which measures the whole length
 * and emits one quad per segment and tile. Width and colour follow the share of the length
 * travelled, so the order of the points decides which end gets endWidth and endColor. The trail
 * collects its samples in OnLateUpdate; drawing only reads them.
 */
#include "engine/render/lines.h"

#include <algorithm>

namespace qm {
namespace {

constexpr float kShortestSegment = 0.5f;  // in UI units
constexpr float kShortestTile = 4;
constexpr int kMaxPiecesPerSegment = 1024;
// Keeps the corner of a sharp bend from growing into a spike.
constexpr float kLongestMitre = 2;

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

// From point `index` to the left edge of a band of half-width 1.
Vec2 Mitre(const std::vector<Vec2>& points, std::size_t index) {
    if (index == 0) return LeftOf(points[0], points[1]);
    const Vec2 before = LeftOf(points[index - 1], points[index]);
    if (index + 1 == points.size()) return before;
    const Vec2 middle = Normalized(before + LeftOf(points[index], points[index + 1]));
    // Dividing by the cosine of half the bend keeps the band's width constant around the corner: 1
    // / 0.71 = 1.41 for a right angle. A bend of 150 degrees would need 3.86 and is held at 2.
    return middle / std::max(glm::dot(middle, before), 1 / kLongestMitre);
}

}  // namespace

QM_REGISTER(LineRenderer);
QM_REGISTER(TrailRenderer);

void Ribbon::Describe(Fields& fields) {
    PictureRenderer::Describe(fields);
    fields.Add("width", width);
    fields.Add("endWidth", endWidth);
    fields.Add("endColor", endColor);
    fields.Add("tileLength", tileLength);
    fields.Add("scroll", scroll);
}

void Ribbon::DrawAlong(DrawList& list, std::vector<Vec2> points, float scale) const {
    const auto tooClose = [](Vec2 a, Vec2 b) { return Distance(a, b) < kShortestSegment; };
    // Each remaining segment has a length above zero, which LeftOf needs for a direction and the
    // divisions below need too. Fewer than two points draw nothing.
    points.erase(std::unique(points.begin(), points.end(), tooClose), points.end());
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
    const bool repeats = tileLength > 0;
    const float tile = repeats ? std::max(tileLength * scale, kShortestTile) : total;

    float travelled = 0;
    // Time is negated so that the picture moves toward the end: with scroll 0.25, after one second
    // startU is 0.75 and the next tile begins a quarter tile along.
    float startU = repeats ? static_cast<float>(glm::fract(-Time::Now() * scroll)) : 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const Vec2 fromSide = Mitre(points, i - 1), toSide = Mitre(points, i);
        const float length = Distance(from, to), endU = startU + length / tile;
        const auto edge = [&](float u, float tileStart, float side) {
            const float t = InverseLerp(startU, endU, u), progress = (travelled + t * length) / total;
            const float halfWidth = Lerp(width, endWidth.value_or(width), progress) * scale / 2;
            return MeshVertex{Lerp(from, to, t) + Lerp(fromSide, toSide, t) * (side * halfWidth),
                              {u - tileStart, (side + 1) / 2},
                              color() * Lerp(kWhite, endColor, progress)};
        };
        // An atlas cannot wrap, so the segment is cut wherever the picture starts over.
        for (int piece = 0; piece < std::min(CeilToInt(endU), kMaxPiecesPerSegment); ++piece) {
            // With startU 0.3, a length of 150 and a tile of 100, endU is 1.8: the pieces run from
            // 0.3 to 1 and from 1 to 1.8, and the next segment starts at 0.8.
            const auto start = static_cast<float>(piece);
            const float u0 = std::max(startU, start), u1 = std::min(endU, start + 1);
            const MeshVertex corners[] = {edge(u0, start, -1), edge(u1, start, -1), edge(u1, start, 1),
                                          edge(u0, start, 1)};
            constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
            list.Mesh(picture(), {}, corners, kTriangles, blend());
        }
        travelled += length;
        startU = glm::fract(endU);
    }
}

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Add("points", points);
    fields.Add("worldSpace", worldSpace);
}

void LineRenderer::Draw(DrawList& list, const Affine& view) {
    const Affine toScreen = ToScreen(view);
    std::vector<Vec2> screenPoints = points;
    for (Vec2& point : screenPoints) point = (worldSpace ? view : toScreen).Point(point);
    // The width follows the node's scale even when the points are in world space.
    DrawAlong(list, std::move(screenPoints), UniformScale(toScreen));
}

TrailRenderer::TrailRenderer() {
    endWidth = 0.0f;
    endColor = kWhite.WithAlpha(0);
}

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Add("time", time);
    fields.Add("drift", drift);
    fields.Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // While time stands still no sample expires, so adding one per frame would only pile them up.
    if (Time::Delta() == 0) return;
    std::erase_if(samples, [&](const Sample& sample) { return Time::Now() - sample.time > time; });
    samples.push_back({node->DrawMatrix().origin, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list, const Affine& view) {
    const float scale = UniformScale(ToScreen(view));
    std::vector<Vec2> screenPoints;
    screenPoints.reserve(samples.size());
    // Newest first, so that width applies at the node's end and endWidth and endColor at the
    // oldest sample.
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
        const auto age = static_cast<float>(Time::Now() - sample->time);
        screenPoints.push_back(view.Point(sample->position) + drift * (age * scale));
    }
    DrawAlong(list, std::move(screenPoints), scale);
}

}  // namespace qm
