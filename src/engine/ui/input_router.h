#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace qm {

// Hands each frame's touches, wheel and keys to the UI's handlers, before any game code sees them.
class InputRouter : public Object {
public:
    // How far a finger moves before its press becomes a drag.
    static constexpr float kDragThreshold = 20;

    InputRouter();

    // Gives the keys to a component that is a KeyHandler.
    static void SetFocus(Ref<Component> handler);
    // Does nothing if the keys have passed to another since.
    static void ReleaseFocus(Ref<Component> handler);
    static Ref<Component> Focus();

    // The node whose pointer handlers get a press on `touched`, or empty.
    static Ref<Node> PressTarget(Ref<Node> touched);
    // No group at or above the node has turned interaction off.
    static bool GroupsAllow(Ref<Node> node);

private:
    struct Finger {
        int id;
        Vec2 pressPosition;
        Ref<Node> touched;
        Ref<Node> pressed = nullptr;
        Ref<Component> dragged = nullptr;
        bool pastThreshold = false;
    };

    void Route();
    void Begin(const Touch& touch);
    void Move(Finger& finger, PointerEvent event);
    void End(Finger& finger, const PointerEvent& event, bool cancelled);
    void RouteWheel();
    void RouteKeys();

    std::vector<Finger> fingers;
    Ref<Component> focus;
};

}  // namespace qm
