#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace qm {

// Places the children of its node, leaving out those that are inactive, doomed, floating or collapsed.
class Layout : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { rect().Invalidate(); }
    void OnDisable() override { rect().Invalidate(); }

    Sizing sizing() const override { return IsEnabled() ? Sizing::Layout : Sizing::None; }
    virtual void Arrange(Rect area) = 0;

    const Edges& padding() const { return inset; }
    void SetPadding(const Edges& padding);
    Vec2 spacing() const { return gap; }
    void SetSpacing(Vec2 spacing);

protected:
    std::vector<UiRect*> Items() const;

    Edges inset;
    Vec2 gap{0, 0};
    Anchor alignment;
};

// Children one after the other. Room that is left goes to those that `grow`; room that is lacking is taken
// from texts and layouts without a size of their own.
class Stack : public Layout {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(Rect area) override;

protected:
    explicit Stack(int axis) : axis(axis) {}

private:
    float Gaps(const std::vector<UiRect*>& items) const;
    std::vector<float> Lengths(const std::vector<UiRect*>& items, Vec2 room) const;

    const int axis;
    bool spread = false;  // Room that is left goes between the children.
    float widestGap =
        0;  // When above 0, spreading widens no gap beyond it; what is left goes by the alignment.
};

// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

// Equal cells, filled row by row. It has the given number of columns or of rows, or else as many columns as
// fit. A cell width of 0 shares out the grid's width, and a cell height of 0 is that of the tallest child.
class Grid : public Layout {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(Rect area) override;

    Vec2 cellSize() const { return cell; }
    void SetCellSize(Vec2 size);
    // Zero where the number is not fixed.
    int fixedColumns() const { return columns; }
    int fixedRows() const { return rows; }
    // The number of cells in a full row, as the grid stands now.
    int ColumnCount();

private:
    struct Plan {
        int columns, rows;
        Vec2 cell, size;
    };
    Plan PlanFor(const std::vector<UiRect*>& items, float width) const;

    Vec2 cell{0, 0};
    int columns = 0;
    int rows = 0;
    bool alignsLastRow = false;  // A row that is not full follows `align` instead of starting at the left.
};

}  // namespace qm
