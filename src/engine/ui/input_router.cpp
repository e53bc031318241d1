/*
 * Turns the frame's touches into presses, clicks and drags, then hands on the wheel and the keys.
 * An entry in `fingers` lasts from Begin to End: Begin picks the node to press, Move may turn the
 * press into a drag, and End decides whether it was a click. Targets are found by walking up from
 * the touched node, where groups and blockers can refuse. Call checks again that a handler is
 * live, because one that ran before it may have changed the scene.
 */
#include "engine/ui/input_router.h"

#include "engine/base/run_state.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"

namespace qm {
namespace {

template <class Handler>
std::vector<Ref<Component>> LiveHandlers(Ref<Node> node) {
    std::vector<Ref<Component>> handlers;
    if (!node) return handlers;
    for (Component* component : node->Components()) {
        if (component->IsLive() && dynamic_cast<Handler*>(component)) handlers.push_back(component);
    }
    return handlers;
}

// Nearest first.
std::vector<Ref<Component>> DragHandlersAbove(Ref<Node> touched) {
    std::vector<Ref<Component>> handlers;
    for (Ref<Node> at = touched; at; at = at->Parent()) {
        // Goes on upwards, since a group that forbids this node may lie below a list that can
        // still be dragged.
        if (!InputRouter::GroupsAllow(at)) continue;
        for (const Ref<Component> handler : LiveHandlers<DragHandler>(at)) handlers.push_back(handler);
    }
    return handlers;
}

// An earlier handler may have destroyed this one or switched it off.
template <class Handler, class... Params>
void Call(Ref<Component> component, void (Handler::*method)(Params...),
          const std::decay_t<Params>&... arguments) {
    if (!component || !component->IsLive()) return;
    Guard(component->node->name, [&] { (*component.As<Handler>().*method)(arguments...); });
}

void Send(Ref<Node> node, void (PointerHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component> handler : LiveHandlers<PointerHandler>(node)) Call(handler, method, event);
}

}  // namespace

InputRouter::InputRouter() {
    Input::Touches();  // Has the input join the frame first.
    Engine::On(Phase::Input).Connect(this, &InputRouter::Route);
}

void InputRouter::SetFocus(Ref<Component> handler) {
    RunState<InputRouter>().focus = handler;
}

void InputRouter::ReleaseFocus(Ref<Component> handler) {
    // Compares the stored focus rather than Focus(), which is empty for a component that is no
    // longer live and so could not be released while being disabled.
    if (RunState<InputRouter>().focus == handler) SetFocus(nullptr);
}

Ref<Component> InputRouter::Focus() {
    const Ref<Component> focus = RunState<InputRouter>().focus;
    return focus && focus->IsLive() ? focus : nullptr;
}

Ref<Node> InputRouter::PressTarget(Ref<Node> touched) {
    for (Ref<Node> at = touched; at; at = at->Parent()) {
        // The nearest node with a live pointer handler settles it: if a group forbids that node, a
        // clickable parent does not get the press instead. A blocker on the same node does not
        // stop that node's own handlers.
        if (!LiveHandlers<PointerHandler>(at).empty()) return GroupsAllow(at) ? at : nullptr;
        if (!LiveHandlers<Blocker>(at).empty()) break;
    }
    return nullptr;
}

bool InputRouter::GroupsAllow(Ref<Node> node) {
    for (Ref<Node> at = node; at; at = at->Parent()) {
        const Ref<Group> group = at->Get<Group>();
        if (group && group->IsEnabled() && !group->interactable()) return false;
    }
    return true;
}

void InputRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto finger = std::ranges::find(fingers, touch.id, &Finger::id);
        if (finger == fingers.end()) continue;
        const PointerEvent event{touch.id, touch.position, touch.delta, finger->pressPosition};
        // Comes before End, so a finger that moves far and lifts in one frame can still become a
        // drag instead of a click.
        if (touch.delta != Vec2(0, 0)) Move(*finger, event);
        if (touch.lifted()) {
            End(*finger, event, touch.phase == TouchPhase::Canceled);
            fingers.erase(finger);
        }
    }
    RouteWheel();
    // Keys follow touches, so a touch elsewhere ends an edit before this frame's keystrokes are
    // given out.
    RouteKeys();
}

void InputRouter::Begin(const Touch& touch) {
    const Ref<Node> touched = HitTest(touch.position);
    // A touch on nothing counts as elsewhere too, so this comes before the return below.
    if (Focus() && !(touched && (touched == focus->node || touched->IsUnder(focus->node)))) {
        Call(focus, &KeyHandler::OnTouchElsewhere);
    }
    if (!touched) return;
    Input::MarkOverUi(touch.id);

    Finger finger{touch.id, touch.position, touched, PressTarget(touched)};
    // A second finger on the same control would click it twice.
    if (std::ranges::count(fingers, finger.pressed, &Finger::pressed) > 0) finger.pressed = nullptr;
    fingers.push_back(finger);

    const PointerEvent event{touch.id, touch.position, {0, 0}, touch.position};
    for (const Ref<Component> handler : DragHandlersAbove(touched)) {
        Call(handler, &DragHandler::OnPotentialDrag, event);
    }
    Send(finger.pressed, &PointerHandler::OnPointerDown, event);
}

void InputRouter::Move(Finger& finger, PointerEvent event) {
    if (!finger.pastThreshold) {
        // Measured from the press, so WantsDrag judges the whole movement: steps of 8, 7 and 6 in
        // one direction start a drag at 21.
        event.delta = event.position - finger.pressPosition;
        if (Length(event.delta) < kDragThreshold) return;
        // Set before the search, so a handler is chosen once per finger; where there is none, the
        // press lives on and can still click.
        finger.pastThreshold = true;

        const std::vector<Ref<Component>> handlers = DragHandlersAbove(finger.touched);
        if (handlers.empty()) return;
        const auto willing = std::ranges::find_if(
            handlers, [&](Ref<Component> handler) { return handler.As<DragHandler>()->WantsDrag(event); });
        const Ref<Component> handler = willing != handlers.end() ? *willing : handlers.front();
        if (finger.pressed != handler->node) {
            // The exchange empties `pressed`, so End sends neither a second OnPointerUp nor a
            // click.
            Send(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
        if (std::ranges::count(fingers, handler, &Finger::dragged) > 0) return;
        finger.dragged = handler;
        Call(handler, &DragHandler::OnBeginDrag, event);
    }
    Call(finger.dragged, &DragHandler::OnDrag, event);
}

void InputRouter::End(Finger& finger, const PointerEvent& event, bool cancelled) {
    // Settled before OnPointerUp, whose handlers may change what the hit test finds.
    const bool clicked = finger.pressed && !finger.dragged && !cancelled &&
                         PressTarget(HitTest(event.position)) == finger.pressed;
    Send(finger.pressed, &PointerHandler::OnPointerUp, event);
    if (clicked) Send(finger.pressed, &PointerHandler::OnPointerClick, event);
    Call(finger.dragged, &DragHandler::OnEndDrag, event);
}

void InputRouter::RouteWheel() {
    if (Input::Wheel() == 0) return;
    for (const Ref<Component> handler : DragHandlersAbove(HitTest(Input::PointerPosition()))) {
        bool taken = true;
        Guard("wheel", [&] { taken = handler.As<DragHandler>()->OnWheel(Input::Wheel()); });
        if (taken) return;
    }
}

void InputRouter::RouteKeys() {
    if (!Focus()) return;
    // `focus` is read anew for each keystroke, so the remaining ones follow if one of them moves
    // the focus.
    for (const Input::Keystroke& stroke : Input::Keystrokes()) Call(focus, &KeyHandler::OnKeystroke, stroke);
    Input::ConsumeBack();
}

}  // namespace qm
