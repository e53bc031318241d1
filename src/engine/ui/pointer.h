#pragma once

#include "engine/input/input.h"

namespace qm {

// One finger as the UI sees it, in screen space.
struct PointerEvent {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // Since the last event; at the beginning of a drag, since the press.
    Vec2 pressPosition{0, 0};
};

// For components that react to presses. They make their node's rectangle take touches, and the nearest node
// that has any, from the touched one upwards, gets the press.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Also when the press is cancelled.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // The finger lifted where it pressed, and nothing else was dragged in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

// For components that are dragged or scrolled. They make their node's rectangle take touches, and the nearest
// one that wants a drag gets it, so that a list inside a pager leaves sideways drags to the pager.
class DragHandler {
public:
    // A finger has come down on this node or below it.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    // False leaves the turn to the handlers further up.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

// For the one component at a time that has the keys (see InputRouter::SetFocus). The back key is then its
// own.
class KeyHandler {
public:
    virtual void OnKeystroke(const Input::Keystroke& stroke) = 0;
    // A finger has come down outside its node.
    virtual void OnTouchElsewhere() {}

protected:
    ~KeyHandler() = default;
};

}  // namespace qm
