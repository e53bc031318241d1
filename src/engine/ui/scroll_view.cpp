/*
 * Scrolls by setting the local position of the content node, which is done in MoveTo alone. Range
 * works out from the laid-out bounds which positions leave no gap, and Limited holds a position to
 * them. Pointer drags move the content at once, while GlideTo and the wheel only store a
 * destination. OnLateUpdate then does one thing per frame: it measures the speed of a drag, goes
 * nearer to the destination, or lets the content coast. Layout must be current before Range is
 * read, hence the calls to LayOutNow.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/draw_list.h"

namespace qm {

QM_REGISTER(ScrollView);

namespace {

// Shares per frame.
constexpr float kSpeedKept = 0.962f;
// Past an end a fling dies much faster: 0.6 a frame halves it in two frames, where 0.962 takes
// about 18.
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kApproach = 0.2f;
constexpr float kSpeedSmoothing = 0.35f;

// The decay only multiplies, so it would never reach zero; a fling slower than this is stopped
// outright.
constexpr float kSlowestSpeed = 20;
constexpr float kCloseEnough = 0.5f;
constexpr float kUnitsPerNotch = 180;
constexpr float kRubberStiffness = 0.55f;

constexpr float kIndicatorWidth = 6;
constexpr float kShortestIndicator = 48;
constexpr Color kIndicatorColor = Color::Hex(0x9cc7ff, 0.4f);
// A fade takes at most this share of the view's height at each end.
constexpr float kLongestFade = 0.3f;

// How far content follows a finger that has pulled it past its end: ever less, and never out of the view.
float RubberBand(float pull, float viewLength) {
    // Nears the view's length but never reaches it, and copysign keeps the direction. In a view of
    // 400, a pull of 100 gives 1 - 1/1.1375, so the content moves about 48.
    return std::copysign(viewLength * (1 - 1 / (Ratio(std::abs(pull) * kRubberStiffness, viewLength) + 1)),
                         pull);
}

// Covers a fifth of what is left in each call, so 100 units become 80, then 64. The jump at the
// end returns `to` exactly, which lets OnLateUpdate test for arrival with ==.
Vec2 Approach(Vec2 from, Vec2 to) {
    return Distance(from, to) < kCloseEnough ? to : Lerp(from, to, kApproach);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Require("content", content);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.Add("elastic", elastic);
    fields.Add("inertia", inertia);
    fields.Add("indicator", indicator);
    fields.Add("fitContent", fitsContent);
    fields.Add("fade", fade);
    fields.Add("onValueChanged", onValueChanged);
    fields.Operation("ScrollToTop", &ScrollView::ScrollToTop);
}

// A view disabled in mid-drag or mid-glide is at rest when it is enabled again, and OnDrag ignores
// what is left of the old drag.
void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    rect().LayOutNow();
    if (dragging) {
        // Has to run before lastPosition is updated below, as it measures the movement since the
        // last frame. Smoothing keeps one jerky frame from deciding the fling, and with no last
        // position the movement counts as zero.
        speed = Lerp(speed, (Position() - lastPosition.value_or(Position())) / Time::kFrame, kSpeedSmoothing);
    } else if (destination) {
        // The destination is limited anew in each frame, because the content may have changed its
        // size since it was set.
        MoveTo(Approach(Position(), Limited(*destination)));
        if (Position() == Limited(*destination)) destination.reset();
    } else {
        Coast();
    }
    if (ChangeTo(lastPosition, Position())) onValueChanged.Emit(normalizedPosition());
}

void ScrollView::Coast() {
    if (!inertia || Length(speed) < kSlowestSpeed) speed = {0, 0};
    const Vec2 free = Position() + speed * Time::kFrame, limited = Limited(free);
    // Each axis slows by itself, so running past the end in one direction does not brake the
    // other.
    for (const int axis : {0, 1}) speed[axis] *= free[axis] == limited[axis] ? kSpeedKept : kSpeedKeptPastEnd;
    // Within the range `free` equals `limited` and Approach changes nothing; beyond it, the
    // content is drawn back by a fifth of the excess per frame.
    MoveTo(elastic ? Approach(free, limited) : limited);
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 moved(horizontal ? position.x : Position().x, vertical ? position.y : Position().y);
    if (moved != Position()) content->node->SetLocalPosition(moved);
}

Rect ScrollView::Range() const {
    const Rect view = rect().bounds();
    const Vec2 scale = content->node->LocalScale();
    // With a view from 0 to 400 and content from 0 to 1000 at scale 1, y runs from -600, which
    // shows the top, to 0, which shows the bottom.
    Rect range{view.max - content->bounds().max * scale, view.min - content->bounds().min * scale};
    for (const int axis : {0, 1}) {
        // Content that is smaller than the view rests where its anchor puts it.
        if (range.min[axis] <= range.max[axis]) continue;
        // Both ends become one position, so the size of the range is 0 and nothing scrolls.
        // Content of 100 in a view of 400 gives 300 and 0, and an alignment of 1 picks 300, the
        // top.
        range.min[axis] = range.max[axis] =
            Lerp(range.max[axis], range.min[axis], content->anchor().align[axis]);
    }
    return range;
}

Vec2 ScrollView::Limited(Vec2 position) const {
    const Rect range = Range();
    const Vec2 limited = glm::clamp(position, range.min, range.max);
    // An axis that does not scroll keeps its present position, even if that lies outside the
    // range.
    return {horizontal ? limited.x : Position().x, vertical ? limited.y : Position().y};
}

Vec2 ScrollView::normalizedPosition() {
    rect().LayOutNow();
    const Rect range = Range();
    return {InverseLerp(range.max.x, range.min.x, Position().x),
            1 - InverseLerp(range.min.y, range.max.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    rect().LayOutNow();
    StopMovement();
    const Rect range = Range();
    // Runs against the position: with y from -600 to 0, a value of 1 gives -600, the top, and 0.25
    // gives -150.
    MoveTo(Limited(range.max - position * range.size()));
}

Vec2 ScrollView::PositionShowing(const Node& item) {
    rect().LayOutNow();
    Vec2 place(0, 0);  // In this node's space; added up locally, because a panel may be scaled to nothing.
    // The item must lie below this node, since the walk up the parents ends only here.
    for (const Node* at = &item; at != node; at = &*at->Parent()) {
        place = Rotated(place * at->LocalScale(), at->LocalRotation()) + at->LocalPosition();
    }
    // Moving the content moves the item by as much. With the middle at 200, the item at 150 and
    // the content at -300, the result is -250, before limiting.
    return Limited(Position() + rect().bounds().center() - place);
}

void ScrollView::JumpTo(Ref<Node> item) {
    StopMovement();
    MoveTo(PositionShowing(*item));
}

void ScrollView::GlideTo(Ref<Node> item) {
    StopMovement();
    destination = PositionShowing(*item);
}

void ScrollView::StopMovement() {
    speed = {0, 0};
    destination.reset();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vec2 reach = glm::abs(event.delta);
    // A view that scrolls both ways accepts every drag, as one of the two comparisons always
    // holds.
    return (horizontal && reach.x >= reach.y) || (vertical && reach.y >= reach.x);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    dragTarget = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    // Adds up the finger's path apart from the content's position, which lags behind it past an
    // end; adding to that position would damp the same pull again with each event.
    dragTarget += node->WorldMatrix().Inverse().Vector(event.delta);
    const Vec2 limited = Limited(dragTarget), pull = dragTarget - limited, view = rect().bounds().size();
    MoveTo(elastic ? limited + Vec2(RubberBand(pull.x, view.x), RubberBand(pull.y, view.y)) : limited);
}

bool ScrollView::OnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    // With nothing to scroll, the wheel is reported as unused.
    if (Range().size()[axis] == 0) return false;
    // Counts on from a glide under way, so quick notches add up instead of starting again from
    // where the content is.
    Vec2 target = destination.value_or(Position());
    target[axis] += notches * (vertical ? -kUnitsPerNotch : kUnitsPerNotch);
    // A glide leaves the speed alone, so an old fling would otherwise go on after arrival.
    speed = {0, 0};
    destination = Limited(target);
    return true;
}

void ScrollView::DrawOverChildren(DrawList& list, const DrawState& state) {
    if (!indicator || !vertical || !content) return;
    const Rect view = rect().bounds(), range = Range();
    if (range.size().y < 1) return;
    const float height = view.size().y;
    // The indicator's share of the view is the view's share of the content: a view of 400 with a
    // range of 600 gives 160.
    const float length = std::max(kShortestIndicator, height * height / (height + range.size().y));
    const float top = view.max.y - (height - length) * InverseLerp(range.min.y, range.max.y, Position().y);
    list.Quad({}, ToScreen(state), {{view.max.x - kIndicatorWidth, top - length}, {view.max.x, top}},
              state.tint * kIndicatorColor);
}

int ScrollView::FadeChildren(DrawList& list, const DrawState& state) {
    if (fade <= 0 || !vertical || !content) return 0;
    const Rect view = rect().bounds(), range = Range();
    const float length = std::min(fade, view.size().y * kLongestFade);
    const Affine toScreen = ToScreen(state);
    // How far the content goes on past each edge; at the top of the list the content rests at the least
    // height.
    const float above = Position().y - range.min.y, below = range.max.y - Position().y;
    int pushed = 0;
    for (const auto& [edge, beyond, inward] :
         {std::tuple(view.min.y, below, 1.0f), std::tuple(view.max.y, above, -1.0f)}) {
        const float strength = std::min(1.0f, Ratio(beyond, length));
        // Negative when the content is pulled past its end. Leaving here also keeps the division
        // by `strength` below from meeting a zero.
        if (strength <= 0 || length <= 0) continue;
        const float opaque = edge + inward * length;
        // The fade reaches clear only where the strength is whole; short of that it stops part way, at the
        // edge.
        const float clear = opaque + (edge - opaque) / strength;
        list.PushFade(toScreen.Point({view.center().x, opaque}).y,
                      toScreen.Point({view.center().x, clear}).y);
        ++pushed;
    }
    // The number of fades pushed onto the list: 0, 1 or 2.
    return pushed;
}

}  // namespace qm
