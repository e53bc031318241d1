/*
 * Places child rectangles in a line or a grid, and works out how much room they would like. Height
 * is asked for a given width, since a child's height may depend on it. A row's height and its
 * arrangement both rest on Lengths, a grid's on PlanFor, so measuring and placing agree when the
 * width is the same. Children are gathered and measured anew in each call; a changed setting
 * merely invalidates the rectangle. The y axis points up, so going from top to bottom means
 * subtracting.
 */
#include "engine/ui/layout.h"

#include <numeric>

namespace qm {

QM_REGISTER(Row);
QM_REGISTER(Column);
QM_REGISTER(Grid);

namespace {

// Keeps rounding from costing a grid its last column.
constexpr float kSlack = 0.01f;

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

float Widest(const std::vector<UiRect*>& items) {
    float widest = 0;
    for (UiRect* item : items) widest = std::max(widest, item->PreferredWidth());
    return widest;
}

int DivideUp(int count, int by) {
    // Rounds up: 7 by 3 is 9 / 3 = 3. `by` must be above 0, which the callers see to.
    return (count + by - 1) / by;
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Add("padding", inset);
    fields.Add("spacing", gap);
    fields.Add("align", alignment);
}

void Layout::SetPadding(const Edges& padding) {
    if (ChangeTo(inset, padding)) rect().Invalidate();
}

void Layout::SetSpacing(Vec2 spacing) {
    if (ChangeTo(gap, spacing)) rect().Invalidate();
}

std::vector<UiRect*> Layout::Items() const {
    std::vector<UiRect*> items;
    for (Node* child : node->Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        const Ref<UiRect> item = child->Get<UiRect>();
        if (item && !item->IsFloating() && !item->IsCollapsed()) items.push_back(item.get());
    }
    return items;
}

void Stack::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("spread", spread);
    fields.Add("widestGap", widestGap);
}

float Stack::Gaps(const std::vector<UiRect*>& items) const {
    return gap[axis] * std::max(0, Count(items) - 1);
}

std::vector<float> Stack::Lengths(const std::vector<UiRect*>& items, Vec2 room) const {
    std::vector<float> lengths;
    float growth = 0, shrinkable = 0;
    for (UiRect* item : items) {
        // A child that grows starts from 0 and gets a share of what is left: in a row of 300 with
        // gaps of 10, beside a child of 100, growths of 1 and 3 get 45 and 135 of the 180 left.
        growth += item->grow();
        lengths.push_back(item->grow() > 0 ? 0
                          : axis == 0      ? item->PreferredWidth()
                                           : item->PreferredHeight(room.x));
        if (item->Shrinks(axis)) shrinkable += lengths.back();
    }
    const float left = room[axis] - Gaps(items) - Sum(lengths);
    for (size_t i = 0; i < items.size(); ++i) {
        if (left > 0) {
            lengths[i] += left * Ratio(items[i]->grow(), growth);
        } else if (items[i]->Shrinks(axis)) {
            // If 60 is lacking and the shrinkable lengths total 200, each is scaled to 0.7. The
            // clamp stops at 0 when more is lacking than they can give.
            lengths[i] *= Clamp01(1 + Ratio(left, shrinkable));
        }
    }
    return lengths;
}

float Stack::PreferredWidth() {
    const std::vector<UiRect*> items = Items();
    if (axis == 1) return Widest(items) + inset.total().x;
    float width = Gaps(items) + inset.total().x;
    // Children that grow count with their preferred width here, unlike in Lengths.
    for (UiRect* item : items) width += item->PreferredWidth();
    return width;
}

float Stack::PreferredHeight(float width) {
    const std::vector<UiRect*> items = Items();
    const float room = width - inset.total().x;
    float height = 0;
    if (axis == 1) {
        height = Gaps(items);
        for (UiRect* item : items) height += item->PreferredHeight(room);
    } else {
        // The widths are shared out first, as Arrange will do, because the heights follow from
        // them.
        const std::vector<float> widths = Lengths(items, {room, 0});
        for (size_t i = 0; i < items.size(); ++i)
            height = std::max(height, items[i]->PreferredHeight(widths[i]));
    }
    return height + inset.total().y;
}

void Stack::Arrange(Rect area) {
    area = inset.Inset(area);
    const std::vector<UiRect*> items = Items();
    const std::vector<float> lengths = Lengths(items, area.size());
    const float left = area.size()[axis] - Gaps(items) - Sum(lengths);
    const bool spreads = spread && items.size() > 1 && left > 0;
    const float gaps = static_cast<float>(items.size()) - 1;
    float extra = spreads ? left / gaps : 0;
    // With a gap of 10, a widest gap of 30 and 100 left among three children, the extra is 20
    // rather than 50, and the remaining 60 goes by the alignment.
    if (spreads && widestGap > 0) extra = std::min(extra, std::max(0.0f, widestGap - gap[axis]));
    const float step = gap[axis] + extra;

    // A column starts from the top, where the alignment is 1, hence the reversal.
    float along = (left - extra * gaps) * (axis == 0 ? alignment.align.x : 1 - alignment.align.y);
    for (size_t i = 0; i < items.size(); ++i) {
        Rect slot = area;
        slot.min[axis] = axis == 0 ? area.min.x + along : area.max.y - along - lengths[i];
        slot.max[axis] = slot.min[axis] + lengths[i];
        items[i]->PlaceInSlot(slot, alignment.align, {axis == 0, axis == 1});
        along += lengths[i] + step;
    }
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("cell", cell);
    fields.Add("columns", columns);
    fields.Add("rows", rows);
    fields.Add("alignLastRow", alignsLastRow);
}

void Grid::SetCellSize(Vec2 size) {
    if (ChangeTo(cell, size)) rect().Invalidate();
}

int Grid::ColumnCount() {
    return PlanFor(Items(), rect().width() - inset.total().x).columns;
}

Grid::Plan Grid::PlanFor(const std::vector<UiRect*>& items, float width) const {
    Plan plan{columns, 0, cell, {}};
    // Five columns in a width of 340 with gaps of 10 get (340 + 10) / 5 - 10 = 60 each.
    if (plan.cell.x == 0) plan.cell.x = columns > 0 ? (width + gap.x) / columns - gap.x : Widest(items);
    // The last column needs no gap after it, so one is added to the width: 320 holds (320 + 10) /
    // 110 = 3 cells of 100 with gaps of 10. The minimum of 1 keeps later divisions by the column
    // count valid.
    if (columns <= 0) {
        plan.columns = std::max(1, rows > 0 ? DivideUp(Count(items), rows)
                                            : FloorToInt(Ratio(width + gap.x + kSlack, plan.cell.x + gap.x)));
    }
    if (cell.y == 0) {
        for (UiRect* item : items) plan.cell.y = std::max(plan.cell.y, item->PreferredHeight(plan.cell.x));
    }
    plan.rows = DivideUp(Count(items), plan.columns);
    plan.size = glm::max(Vec2(plan.columns, plan.rows) * (plan.cell + gap) - gap, 0.0f);
    return plan;
}

float Grid::PreferredWidth() {
    const std::vector<UiRect*> items = Items();
    // With neither number fixed, it asks for room for all children side by side.
    const int across = columns > 0 ? columns : DivideUp(Count(items), std::max(rows, 1));
    const float cellWidth = cell.x > 0 ? cell.x : Widest(items);
    return std::max(0.0f, across * (cellWidth + gap.x) - gap.x) + inset.total().x;
}

float Grid::PreferredHeight(float width) {
    return PlanFor(Items(), width - inset.total().x).size.y + inset.total().y;
}

void Grid::Arrange(Rect area) {
    area = inset.Inset(area);
    const std::vector<UiRect*> items = Items();
    const Plan plan = PlanFor(items, area.size().x);
    const Vec2 pitch = plan.cell + gap;
    const Vec2 topLeft = area.min + (area.size() - plan.size) * alignment.align + Vec2(0, plan.size.y);
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / plan.columns;
        // With 7 children in 3 columns the last row lacks 2, and an alignment of 0.5 moves its one
        // child by 1 column, to the middle. Full rows come out at 0 or below and do not move.
        const int missing = alignsLastRow ? std::max(0, (row + 1) * plan.columns - Count(items)) : 0;
        const float column = i % plan.columns + missing * alignment.align.x;
        const Vec2 corner = topLeft + Vec2(column * pitch.x, -row * pitch.y - plan.cell.y);
        items[i]->PlaceInSlot({corner, corner + plan.cell}, {0.5f, 0.5f}, {true, true});
    }
}

}  // namespace qm
