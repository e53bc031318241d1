/*
 * Works out where UI nodes sit and how large they are, from the outermost canvas down. Setters
 * store what is wanted and call Invalidate, which marks this rectangle and those above it, while
 * getters call LayOutNow before they answer. A parent's area arrives through PlaceIn, a layout's
 * slot through PlaceInSlot. Both ask Occupy for the rectangle and give its size to Resize, which
 * goes on to the children only if the size or the revision has changed.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace qm {

QM_REGISTER_AS("Rect", UiRect);

namespace {

// Stands for a length of nothing, since 0 means that none was set.
constexpr float kNoLength = 1e-4f;

// The insets are measured on the whole screen, whichever area is given, so they suit an area that
// covers the screen.
Rect WithinSafeArea(Rect area) {
    const Rect safe = Screen::safeArea();
    return Edges{safe.min, Screen::size() - safe.max}.Inset(area);
}

// A node without a rectangle hands its parent's area on to its children.
void PlaceChildren(const Node& parent, Rect area, bool onlyFloating) {
    for (Node* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<UiRect> rect = child->Get<UiRect>()) {
            // Once a layout has arranged the children, only the floating ones are left to place
            // here.
            if (!onlyFloating || rect->IsFloating()) rect->PlaceIn(area);
        } else {
            PlaceChildren(*child, area, false);
        }
    }
}

}  // namespace

void UiRect::Describe(Fields& fields) {
    fields.Add("anchor", anchoring);
    fields.Add("offset", offset);
    fields.Add("size", wanted);
    fields.Add("minSize", minSize);
    fields.Add("maxSize", maxSize);
    fields.Add("pivot", pivot);
    fields.Add("margins", margins);
    fields.Add("grow", growth);
    fields.Add("floating", floating);
    fields.Add("collapses", collapses);
    fields.Add("safeArea", keepsToSafeArea);
    // Not for content: the copy of a node that is on screen must know how far layout has moved it already.
    fields.Add("placed", placed);
}

void UiRect::OnCreate() {
    // This marks the rectangles above as well, so that layout comes down as far as the new one.
    Invalidate();
    LayOutNow();
}

Vec2 UiRect::size() {
    LayOutNow();
    // A solved revision of 0 means that layout has not reached this node, for instance because it
    // is on no canvas. `changes` starts at 1 to keep the two apart.
    return solvedRevision == 0 ? wanted : solvedSize;
}

Rect UiRect::ScreenBounds() {
    LayOutNow();
    return bounds().Transformed(node->WorldMatrix());
}

Vec2 UiRect::anchoredPosition() {
    LayOutNow();
    // `placed` already includes the offset. With offset 10, placed 110 and the node tweened to 130
    // this gives 30, and setting 30 puts the node at 130 again.
    return offset + node->LocalPosition() - placed;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    LayOutNow();
    node->SetLocalPosition(placed + position - offset);
}

void UiRect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void UiRect::SetWidth(float width) {
    if (ChangeTo(wanted.x, std::max(width, kNoLength))) Invalidate();
}

void UiRect::SetHeight(float height) {
    if (ChangeTo(wanted.y, std::max(height, kNoLength))) Invalidate();
}

void UiRect::FitContent() {
    if (ChangeTo(wanted, {0, 0})) Invalidate();
}

void UiRect::SetAnchor(const Anchor& anchor) {
    if (ChangeTo(anchoring, anchor)) Invalidate();
}

void UiRect::SetMargins(const Edges& value) {
    if (ChangeTo(margins, value)) Invalidate();
}

void UiRect::Invalidate() {
    // The rectangles above must count the change too: Resize stops at one whose size and revision
    // are the same, and lengths measured there may depend on this one.
    for (Ref<Node> at = node; at; at = at->Parent()) {
        if (const Ref<UiRect> rect = at->Get<UiRect>()) ++rect->changes;
    }
}

void UiRect::LayOutNow() {
    if (const Ref<Canvas> canvas = Canvas::Outermost(*node)) canvas->LayOut();
}

UiRect::Measures& UiRect::Measured() {
    if (measures.revision == Revision()) return measures;
    measures = {};
    measures.revision = Revision();
    for (Component* component : node->Components()) {
        Widget* widget = dynamic_cast<Widget*>(component);
        // The highest sizing wins, and on a tie the first widget stays. A widget of Sizing::None
        // is not taken, so `sizer` is null when nothing sizes the node.
        if (widget && widget->sizing() > measures.sizing) {
            measures.sizer = widget;
            measures.sizing = widget->sizing();
        }
    }
    return measures;
}

bool UiRect::IsCollapsed() {
    return collapses && Measured().sizer && Measured().sizer->IsEmpty();
}

bool UiRect::Shrinks(int axis) {
    return wanted[axis] == 0 && Measured().sizing >= Sizing::Flexible;
}

bool UiRect::Stretches(int axis) {
    return anchoring.Stretches(axis) || (wanted[axis] == 0 && Measured().sizing != Sizing::Fixed);
}

float UiRect::Limit(int axis, float length) const {
    // A maximum of 0 sets no limit: the length is then its own upper bound.
    return Clamp(length, minSize[axis], maxSize[axis] > 0 ? maxSize[axis] : length);
}

float UiRect::OwnWidth() {
    if (wanted.x > 0) return Limit(0, wanted.x);
    Measures& known = Measured();
    if (!known.width) known.width = known.sizer ? known.sizer->PreferredWidth() : 0;
    return Limit(0, *known.width);
}

float UiRect::OwnHeight(float width) {
    if (wanted.y > 0) return Limit(1, wanted.y);
    Measures& known = Measured();
    // Only the height for the last width is kept, since a text wraps differently at another.
    if (!known.heightAtWidth || known.heightAtWidth->x != width) {
        known.heightAtWidth = Vec2(width, known.sizer ? known.sizer->PreferredHeight(width) : 0);
    }
    return Limit(1, known.heightAtWidth->y);
}

float UiRect::PreferredWidth() {
    return OwnWidth() + margins.total().x;
}

float UiRect::PreferredHeight(float width) {
    // The given width includes the margins: from 200 with 10 on either side, a stretching text is
    // measured at 180.
    const float ownWidth = Stretches(0) ? Limit(0, width - margins.total().x) : OwnWidth();
    return OwnHeight(ownWidth) + margins.total().y;
}

// The rectangle that this one takes on an anchor in an area.
Rect UiRect::Occupy(Rect area, const Anchor& anchor) {
    const Sizing sizing = Measured().sizing;
    Rect taken;
    // The width has to come first, because the height of the content is asked for at that width.
    for (const int axis : {0, 1}) {
        const float whole = area.size()[axis];
        const bool fills = wanted[axis] == 0 && sizing == Sizing::None && !anchor.Stretches(axis);
        const float from = area.min[axis] + (fills ? 0 : whole * anchor.min[axis]) + margins.low[axis];
        const float to = area.min[axis] + whole * (fills ? 1 : anchor.max[axis]) - margins.high[axis];

        float length = Limit(axis, to - from);
        if (!fills && !anchor.Stretches(axis)) {
            length = axis == 0 ? OwnWidth() : OwnHeight(taken.size().x);
            // A text 300 wide in an area of 200 with margins of 10 gets 180 and wraps. An area
            // without width is left out, as it would squeeze the text to nothing.
            const bool wraps = axis == 0 && wanted.x == 0 && sizing == Sizing::Flexible && whole > 0;
            if (wraps) length = Limit(0, std::min(length, whole - margins.total().x));
        }
        // Alignment shares out the room left over, which may be negative. On a middle anchor in 0
        // to 100 with margins of 10, `from` is 60 and `to` 40, so a length of 30 aligned at 0.5
        // starts at 60 - 50 * 0.5 = 35.
        taken.min[axis] = from + (to - from - length) * anchor.align[axis] + offset[axis];
        taken.max[axis] = taken.min[axis] + length;
    }
    return taken;
}

void UiRect::PlaceIn(Rect area) {
    const Rect taken = Occupy(keepsToSafeArea ? WithinSafeArea(area) : area, anchoring);
    const Vec2 place = taken.min + pivot * taken.size();
    // Only the difference is added, which keeps a tween's displacement: placed at 100, moved to
    // 120 and now due at 150, the node goes to 170.
    if (place != placed) node->SetLocalPosition(node->LocalPosition() - placed + place);
    placed = place;
    // Forgetting the owner makes the next PlaceInSlot set the position even if the place is the
    // same.
    slotOwner = nullptr;
    Resize(taken.size());
}

void UiRect::PlaceInSlot(Rect slot, Vec2 align, glm::bvec2 fills) {
    Anchor anchor;
    for (const int axis : {0, 1}) {
        // An anchor that leans to a side overrules the layout's alignment.
        anchor.align[axis] = anchoring.align[axis] != 0.5f ? anchoring.align[axis] : align[axis];
        const bool stretches = fills[axis] || Stretches(axis);
        anchor.min[axis] = stretches ? 0 : anchor.align[axis];
        anchor.max[axis] = stretches ? 1 : anchor.align[axis];
    }
    const Rect taken = Occupy(slot, anchor);
    const bool moved = ChangeTo(placed, taken.min + pivot * taken.size());
    // Unlike PlaceIn, this sets the position outright, so a displacement lasts only until the slot
    // or the parent changes. ChangeTo on the owner stands first because `||` would skip it after a
    // move.
    if (ChangeTo(slotOwner, node->Parent()) || moved) node->SetLocalPosition(placed);
    Resize(taken.size());
}

void UiRect::Resize(Vec2 size) {
    const bool resized = ChangeTo(solvedSize, size);
    // A move alone does not come further, since the children's positions are relative to this
    // node. Both values are stored before the test, and bounds() below reads the new size.
    if (!ChangeTo(solvedRevision, Revision()) && !resized) return;
    Layout* layout = dynamic_cast<Layout*>(Measured().sizer);
    if (layout) layout->Arrange(bounds());
    PlaceChildren(*node, bounds(), layout != nullptr);
}

}  // namespace qm
