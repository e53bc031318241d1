/*
 * Lays out the enabled canvases, draws their node trees and finds the node under a point.
 * LayOutAll places the outermost canvases over the screen. Drawing and Collect then walk a tree in
 * the same order, a parent before its children, while live widgets adjust a DrawState that is
 * passed by value, so a change reaches descendants but not siblings. A walk skips any canvas
 * nested in it, which starts its own from StateAbove. HitTest reads the collected nodes backwards,
 * from the front.
 */
#include "engine/ui/canvas.h"

#include "engine/base/run_state.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/group.h"
#include "engine/ui/input_router.h"

namespace qm {

QM_REGISTER(Canvas);

namespace {

// The enabled canvases of the run, in the order in which they were enabled.
struct Canvases : Object {
    Canvases() {
        Engine::On(Phase::Layout).Connect(this, &Canvases::EndFrame);
        Localization::LanguageChanged().Connect(this, &Canvases::InvalidateAll);
        RunState<InputRouter>();
    }

    void EndFrame() {
        const Rect safe = Screen::safeArea();
        // The margins are what the safe area leaves free: on a 1000 by 2000 screen with a safe
        // area from (0, 50) to (1000, 1900), `low` is (0, 50) and `high` is (0, 100). Rectangles
        // are invalidated before the layout below, so that it already takes the change into
        // account.
        if (ChangeTo(unsafe, {safe.min, Screen::size() - safe.max})) InvalidateAll();
        Canvas::LayOutAll();
    }

    void InvalidateAll() {
        for (const Ref<UiRect> rect : Scenes::FindAll<UiRect>(Search::IncludeInactive)) rect->Invalidate();
    }

    // Raw pointers, so a canvas has to be taken out when it is disabled.
    std::vector<Canvas*> enabled;
    Edges unsafe;
};

Rect WholeScreen() {
    return {{0, 0}, Screen::size()};
}

bool IsShown(const Node& node) {
    return node.IsActive() && !node.IsDoomed();
}

// A disabled canvas hides its tree, and an enabled one takes its own turn.
bool IsPartOfParentsTree(const Node& node) {
    return IsShown(node) && !node.Get<Canvas>();
}

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
    for (Component* component : node.Components()) {
        Widget* widget = component->IsLive() ? dynamic_cast<Widget*>(component) : nullptr;
        if (widget) visit(*widget);
    }
}

// What the nodes above a canvas hand down to it.
DrawState StateAbove(const Node& node) {
    const Ref<Node> parent = node.Parent();
    if (!parent) return {};
    DrawState state = StateAbove(*parent);
    ForEachWidget(*parent, [&](Widget& widget) { widget.Adjust(state); });
    return state;
}

void DrawRenderers(Node& node, DrawList& list, const DrawState& state) {
    // Renderers get the fade through the list's opacity, which is put back afterwards so that
    // later siblings are not faded too.
    const float opacity = list.opacity();
    list.SetOpacity(opacity * state.tint.a);
    DrawSubtree(node, list, state.view);
    list.SetOpacity(opacity);
}

// Whether the node hides all that is drawn before it: an opaque blocker, not faded, over the whole screen.
bool CoversAll(const Node& node, const DrawList& list, const DrawState& state) {
    const Ref<Blocker> blocker = node.Get<Blocker>();
    if (!blocker || !blocker->IsLive() || !blocker->opaque || state.tint.a < 1 || list.opacity() < 1)
        return false;
    const Rect screen = WholeScreen(),
               covered = blocker->rect().bounds().Transformed(state.view * node.WorldMatrix());
    // A clip smaller than the screen means that a mask cuts the blocker, and what lies behind
    // still shows around it.
    return list.clip() == screen && covered.Contains(screen.min) && covered.Contains(screen.max);
}

void DrawTree(Node& node, DrawList& list, DrawState state) {
    Widget* mask = nullptr;
    // All widgets adjust the state before any of them draws, so the order of components on the
    // node does not decide which of them is faded or greyed.
    ForEachWidget(node, [&](Widget& widget) {
        widget.Adjust(state);
        if (widget.ClipsChildren()) mask = &widget;
    });
    // Nothing below can bring back an alpha of zero by multiplying, so the whole subtree is
    // skipped.
    if (state.tint.a <= 0) return;
    // Comes before the node's own widgets draw, so that they are not counted among what is hidden.
    if (CoversAll(node, list, state)) list.CoverAll();
    ForEachWidget(node, [&](Widget& widget) { widget.Draw(list, state); });

    // Pushed after the node's own widgets have drawn: a mask cuts its children, not the graphics
    // beside it on the node.
    if (mask) list.PushClip(mask->rect().bounds().Transformed(state.view * node.WorldMatrix()));
    const int fades = mask ? mask->FadeChildren(list, state) : 0;
    for (Node* child : node.Children()) {
        if (!IsPartOfParentsTree(*child)) continue;
        if (child->Get<Renderer>()) {
            DrawRenderers(*child, list, state);
        } else {
            DrawTree(*child, list, state);
        }
    }
    // Fades were pushed inside the clip, so they are popped before it. Each push needs its pop, or
    // the siblings drawn next would inherit it.
    for (int i = 0; i < fades; ++i) list.PopFade();
    if (mask) list.PopClip();
    ForEachWidget(node, [&](Widget& widget) { widget.DrawOverChildren(list, state); });
}

bool LetsTouchesIn(const Node& node) {
    const Ref<Group> group = node.Get<Group>();
    return !group || !group->IsLive() || group->blocksInput();
}

bool HandlesTouches(const Node& node) {
    return std::ranges::any_of(node.Components(), [](Component* component) {
        if (!component->IsLive()) return false;
        const Widget* widget = dynamic_cast<Widget*>(component);
        return (widget && widget->TakesTouches()) || dynamic_cast<PointerHandler*>(component) ||
               dynamic_cast<DragHandler*>(component);
    });
}

// The counterpart of DrawTree for touches. Once `touchable` is false it stays false for all
// descendants. Faded nodes are still listed, with their opacity, and a node without a UiRect is
// not listed but its children are visited.
void Collect(Node& node, Rect clip, DrawState state, bool touchable, std::vector<ShownNode>& shown) {
    bool masks = false;
    ForEachWidget(node, [&](Widget& widget) {
        widget.Adjust(state);
        masks = masks || widget.ClipsChildren();
    });
    touchable = touchable && LetsTouchesIn(node);
    if (const Ref<UiRect> rect = node.Get<UiRect>()) {
        // Listed before its children, which makes the order back to front, and with the clip from
        // above, since its own mask applies only below it.
        shown.push_back({&node, rect->bounds(), clip, state.tint.a, touchable && HandlesTouches(node)});
        if (masks) clip = clip.Intersection(rect->bounds().Transformed(node.WorldMatrix()));
    }
    for (Node* child : node.Children()) {
        if (IsPartOfParentsTree(*child)) Collect(*child, clip, state, touchable, shown);
    }
}

}  // namespace

void Canvas::OnCreate() {
    node->GetOrAdd<UiRect>();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    RunState<Canvases>().enabled.push_back(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(RunState<Canvases>().enabled, this);
}

// The view passed in is not used; the walk starts from what the ancestors hand down.
void Canvas::Draw(DrawList& list, const Affine&) {
    if (IsShown(*node)) DrawTree(*node, list, StateAbove(*node));
}

// Asks the parent first, so the topmost canvas wins and the node's own counts only when there is
// none above.
Ref<Canvas> Canvas::Outermost(const Node& node) {
    const Ref<Node> parent = node.Parent();
    const Ref<Canvas> above = parent ? Outermost(*parent) : nullptr;
    return above ? above : node.Get<Canvas>();
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : RunState<Canvases>().enabled) {
        // Nested canvases are passed over, as they keep the place that the outer layout gives
        // them.
        if (Outermost(*canvas->node) == canvas) Guard("layout", [canvas] { canvas->LayOut(); });
    }
}

void Canvas::LayOut() {
    if (!node->IsActive()) return;
    if (!rect) rect = node->GetOrAdd<UiRect>();
    rect->PlaceIn(WholeScreen());
}

bool ShownNode::Contains(Vec2 screenPoint) const {
    const Vec2 scale = node->Scale();
    // The scale is tested first because a node scaled to zero on an axis has no inverse to take
    // the point into local space. The clip is compared in screen space, the bounds in the node's
    // own.
    return scale.x != 0 && scale.y != 0 && clip.Contains(screenPoint) &&
           bounds.Contains(node->ToLocal(screenPoint));
}

std::vector<ShownNode> ShownNodes() {
    Canvas::LayOutAll();
    // A copy, so that sorting leaves the order of enabling alone. The stable sort falls back on
    // that order for canvases with equal layer and order.
    std::vector<Canvas*> canvases = RunState<Canvases>().enabled;
    std::ranges::stable_sort(canvases, {},
                             [](Canvas* c) { return std::pair(c->sortingLayer(), c->sortingOrder()); });

    std::vector<ShownNode> shown;
    for (Canvas* canvas : canvases) {
        bool visible = canvas->visible(), touchable = true;
        // Collect checks only the children it descends into, so the canvas node and all its
        // ancestors are checked here.
        for (Ref<Node> at = canvas->node; at; at = at->Parent()) {
            visible = visible && IsShown(*at);
            touchable = touchable && LetsTouchesIn(*at);
        }
        if (visible) Collect(*canvas->node, WholeScreen(), StateAbove(*canvas->node), touchable, shown);
    }
    return shown;
}

Ref<Node> HitTest(Vec2 screenPoint) {
    return HitTest(ShownNodes(), screenPoint);
}

Ref<Node> HitTest(const std::vector<ShownNode>& shown, Vec2 screenPoint) {
    for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
        if (at->takesTouches && at->Contains(screenPoint)) return at->node;
    }
    return nullptr;
}

}  // namespace qm
