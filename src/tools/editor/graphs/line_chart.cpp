/*
 * Keeps points by category and draws each series as a chain of thin quads. AddPoint finds or
 * creates the series and appends to it; Left then derives the window's left edge from the newest
 * points or from the manual scroll. DrawMesh reads that edge once, scales the points into the
 * graphic's rectangle and clips the lines to it. Extent relies on points arriving by rising x.
 */
#include "tools/editor/graphs/line_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace qm {

namespace {

// A thin quad from a to b.
void Segment(DrawList& list, const Affine& toScreen, Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Two equal points have no direction, and the next line would divide by zero.
    if (length <= 0) return;
    // Perpendicular to the segment and half the width long: for along (3, 4) and width 4, (-4, 3)
    // * 0.4 = (-1.6, 1.2), whose length is 2.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / length);
    const MeshVertex corners[] = {
        {a + side, {0, 0}, color}, {b + side, {1, 0}, color}, {b - side, {1, 1}, color}, {a - side, {0, 1}, color}};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    list.Mesh({}, toScreen, corners, triangles);
}

}  // namespace

void ChartSeries::Describe(Fields& fields) {
    fields.Add("category", category);
    fields.Add("color", color);
}

void LineChart::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("series", series);
    fields.Add("spareColors", spareColors);
    fields.Add("visibleWidth", visibleWidth);
    fields.Add("lineWidth", lineWidth);
}

// The reference points into the vector, so it holds only until another series is added.
ChartSeries& LineChart::SeriesOf(std::string_view category) {
    for (ChartSeries& line : series) {
        if (line.category == category) return line;
    }
    ChartSeries& added = series.emplace_back();
    added.category = category;
    // The new series is already counted, hence the - 1. With three spare colours the fourth series
    // takes the first colour again.
    if (!spareColors.empty()) added.color = spareColors[(series.size() - 1) % spareColors.size()];
    return added;
}

const ChartSeries* LineChart::Find(std::string_view category) const {
    for (const ChartSeries& line : series) {
        if (line.category == category) return &line;
    }
    return nullptr;
}

void LineChart::AddPoint(std::string_view category, float x, float y) {
    SeriesOf(category).points.push_back({x, y});
}

void LineChart::ClearCategory(std::string_view category) {
    for (ChartSeries& line : series) {
        if (line.category == category) line.points.clear();
    }
}

// The series stay listed and keep their colours; the view goes back to following.
void LineChart::ClearAll() {
    for (ChartSeries& line : series) line.points.clear();
    scroll = 0;
    following = true;
}

void LineChart::ScrollTo(float left) {
    scroll = std::max(0.f, left);
    following = false;
}

float LineChart::Extent() const {
    float extent = 0;
    for (const ChartSeries& line : series) {
        if (!line.points.empty()) extent = std::max(extent, line.points.back().x);
    }
    return extent;
}

float LineChart::Left() const {
    // With width 30, an extent of 42 puts the left edge at 12, and an extent of 20 leaves it at 0.
    return following ? std::max(0.f, Extent() - visibleWidth) : scroll;
}

void LineChart::DrawMesh(DrawList& list, const DrawState& state, Color color) {
    const Rect area = rect().bounds();
    const Affine toScreen = ToScreen(state);
    const float left = Left();

    // The y range takes in every visible point, and zero, so that lines of different series compare.
    float low = 0, high = 1;
    for (const ChartSeries& line : series) {
        for (const Vec2& point : line.points) {
            if (point.x < left || point.x > left + visibleWidth) continue;
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
    }
    const Vec2 size = area.size();
    // As low starts at 0 and high at 1, high - low is at least 1 and the division holds even
    // without points.
    const auto place = [&](Vec2 point) {
        return Vec2(area.min.x + (point.x - left) / visibleWidth * size.x,
                    area.min.y + (point.y - low) / (high - low) * size.y);
    };

    const Color axis = color * Color{1, 1, 1, 0.35f};
    Segment(list, toScreen, {area.min.x, place({0, 0}).y}, {area.max.x, place({0, 0}).y}, 2, axis);
    Segment(list, toScreen, area.min, {area.min.x, area.max.y}, 2, axis);

    list.PushClip(area.Transformed(toScreen));
    for (const ChartSeries& line : series) {
        const Color ink = Color(line.color) * color;
        for (size_t i = 1; i < line.points.size(); ++i) {
            const Vec2 a = line.points[i - 1], b = line.points[i];
            // Skips a segment only when it lies wholly to one side; one that crosses an edge is
            // drawn and clipped.
            if (b.x < left || a.x > left + visibleWidth) continue;
            Segment(list, toScreen, place(a), place(b), lineWidth, ink);
        }
    }
    list.PopClip();
}

QM_REGISTER(LineChart);

}  // namespace qm
