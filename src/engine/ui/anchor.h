#pragma once

#include "engine/base/rect.h"

namespace qm {

class Source;

// Where a rectangle hangs in its parent, in fractions of the parent from its bottom left corner. Along an
// axis on which `min` and `max` differ, the rectangle stretches between them. Content gives a name ("top",
// "bottom-left", "fill", "top-stretch"...), [x, y] or [x0, y0, x1, y1].
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    // The point of the rectangle that is put on the anchor: "top" puts its top edge on the parent's.
    Vec2 align{0.5f, 0.5f};

    static Anchor Fill() { return {{0, 0}, {1, 1}}; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchor&) const = default;
    void Read(const Source& source);
};

// Margins or padding. Content gives one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    Vec2 low{0, 0};   // left and bottom
    Vec2 high{0, 0};  // right and top

    Vec2 total() const { return low + high; }
    Rect Inset(Rect area) const { return {area.min + low, glm::max(area.min + low, area.max - high)}; }
    bool operator==(const Edges&) const = default;
    void Read(const Source& source);
};

}  // namespace qm
