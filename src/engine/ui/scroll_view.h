#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace qm {

// Shows part of a larger child, which the player drags, flings or wheels about, in real time. A drag across
// its direction goes to the scroll view around it. With `fitContent` it is as large as its content, up to the
// `maxSize` of its rectangle. With `fade`, content that goes on beyond the top or bottom edge fades out over
// that many units towards the edge, the more the further it goes on, so that the edge reads as part of a
// longer list.
class ScrollView : public Widget, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    // Brings a node of the content as near to the middle as the ends allow, at once or gliding.
    void JumpTo(Ref<Node> item);
    void GlideTo(Ref<Node> item);
    void StopMovement();
    Vec2 velocity() const { return speed; }
    bool IsDragging() const { return dragging; }

    bool ClipsChildren() const override { return true; }
    void DrawOverChildren(DrawList& list, const DrawState& state) override;
    int FadeChildren(DrawList& list, const DrawState& state) override;
    Sizing sizing() const override { return fitsContent ? Sizing::Layout : Sizing::None; }
    float PreferredWidth() override { return content->PreferredWidth(); }
    float PreferredHeight(float width) override { return content->PreferredHeight(width); }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    bool OnWheel(float notches) override;

    // A child of this node.
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    // Raised with the normalised position in every frame in which the content has moved.
    Signal<Vec2> onValueChanged;

private:
    Vec2 Position() const { return content->node->LocalPosition(); }
    // Moves the content along the axes that scroll.
    void MoveTo(Vec2 position);
    // The positions of the content that leave no gap at either end.
    Rect Range() const;
    Vec2 Limited(Vec2 position) const;
    Vec2 PositionShowing(const Node& item);
    void Coast();

    bool elastic = true;
    bool inertia = true;
    bool indicator = true;
    bool fitsContent = false;
    float fade = 0;

    bool dragging = false;
    Vec2 dragTarget{0, 0};  // Where the finger would have the content, were there no ends.
    Vec2 speed{0, 0};
    std::optional<Vec2> destination;
    std::optional<Vec2> lastPosition;
};

}  // namespace qm
