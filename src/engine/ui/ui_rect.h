#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace qm {

class Widget;

// How the widgets of a node bear on the size of its rectangle. The last that applies wins.
enum class Sizing {
    None,      // it takes the room it is given
    Fixed,     // a picture, which has a size of its own
    Flexible,  // a text, which wraps and shrinks
    Layout,    // a layout or a list, which is as large as its children
};

// The rectangle of a UI node, "Rect" in content. It hangs on an anchor in its parent's rectangle, or is
// placed by its parent's layout. A side of length 0 fits the content, or fills the parent when there is none.
// Layout moves the node only by as much as its place changes, so tweens may move it freely.
class UiRect final : public Component {
public:
    // Before the node's other components, which may want to know where they are.
    static constexpr int kOrder = -100;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // These bring the layout up to date first.
    Vec2 size();
    float width() { return size().x; }
    float height() { return size().y; }
    Rect ScreenBounds();
    // How far the node is from where its anchor alone would put it.
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // In the node's own space, as last laid out.
    Rect bounds() const { return {-pivot * solvedSize, (1.0f - pivot) * solvedSize}; }

    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Forgets the size that was set.
    void FitContent();
    const Anchor& anchor() const { return anchoring; }
    void SetAnchor(const Anchor& anchor);
    void SetMargins(const Edges& margins);

    // For widgets whose content has changed its size.
    void Invalidate();
    bool FitsContent() const { return wanted.x == 0 || wanted.y == 0 || collapses; }
    // Lays out whatever has changed on this node's canvas; cheap when nothing has.
    void LayOutNow();

    // What follows is for layouts. Lengths include the margins.
    bool IsFloating() const { return floating; }
    // It is to take no room, because its text or picture is missing.
    bool IsCollapsed();
    float grow() const { return growth; }
    bool Shrinks(int axis);
    bool Stretches(int axis);
    float PreferredWidth();
    float PreferredHeight(float width);
    // Takes a place that a layout has chosen: all of it along the axes in `fills`, while along the others
    // `align` says where a smaller rectangle goes.
    void PlaceInSlot(Rect slot, Vec2 align, glm::bvec2 fills);
    // Hangs on the anchor in the parent's area.
    void PlaceIn(Rect area);

private:
    // What was worked out from the content at one revision.
    struct Measures {
        uint32_t revision = 0;
        Widget* sizer = nullptr;
        Sizing sizing = Sizing::None;
        std::optional<float> width;
        std::optional<Vec2> heightAtWidth;
    };

    uint32_t Revision() const { return node->TreeRevision() + changes; }
    Measures& Measured();
    float Limit(int axis, float length) const;
    float OwnWidth();
    float OwnHeight(float width);
    Rect Occupy(Rect area, const Anchor& anchor);
    void Resize(Vec2 size);

    Anchor anchoring;
    Vec2 offset{0, 0};
    Vec2 wanted{0, 0};
    Vec2 minSize{0, 0};
    Vec2 maxSize{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Edges margins;
    float growth = 0;
    bool floating = false;
    bool collapses = false;
    bool keepsToSafeArea = false;

    Vec2 placed{0, 0};  // The local position that layout last asked for.
    Ref<Node> slotOwner;
    Vec2 solvedSize{0, 0};
    uint32_t changes = 1;
    uint32_t solvedRevision = 0;
    Measures measures;
};

}  // namespace qm
