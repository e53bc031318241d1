// A chart of line series, each named by its category: points come in one at a time, a series can be cleared
// alone, and the view scrolls sideways over a window of `visibleWidth` along x.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/ui/graphic.h"

namespace qm {

struct ChartSeries {
    std::string category;
    ThemeColor color;
    std::vector<Vec2> points;  // By rising x, as they come.

    void Describe(Fields& fields);
};

class LineChart : public Graphic {
public:
    void Describe(Fields& fields) override;

    // A category that the chart does not list yet gets a series of the next spare colour.
    void AddPoint(std::string_view category, float x, float y);
    void ClearCategory(std::string_view category);
    void ClearAll();
    // Shows x from `left` on; the newest points stay in view while following.
    void ScrollTo(float left);
    void Follow() { following = true; }

    const ChartSeries* Find(std::string_view category) const;
    const std::vector<ChartSeries>& Series() const { return series; }
    float Left() const;
    // The largest x of any series.
    float Extent() const;

protected:
    void DrawMesh(DrawList& list, const DrawState& state, Color color) override;

private:
    ChartSeries& SeriesOf(std::string_view category);

    std::vector<ChartSeries> series;
    std::vector<ThemeColor> spareColors;
    float visibleWidth = 30;
    float lineWidth = 4;
    float scroll = 0;
    bool following = true;
};

}  // namespace qm
