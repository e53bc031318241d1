#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

// Small operations on the engine's objects.
namespace qm {

float DistanceTo(const Node& from, const Node& to);
// In degrees, anticlockwise positive.
float SignedAngleTo(Vec2 from, Vec2 to);
Vec2 RandomPoint(Vec2 centre, Vec2 extents);

// Puts the nodes side by side among their siblings, in this order, from `siblingIndex` on.
void SiblingSort(std::span<const Ref<Node>> nodes, int siblingIndex);

// The T of each node that has one.
template <class T, class Nodes>
std::vector<Ref<T>> FilterComponent(const Nodes& nodes) {
    std::vector<Ref<T>> found;
    for (const auto& node : nodes) {
        if (const Ref<T> component = node->template Get<T>()) found.push_back(component);
    }
    return found;
}

// Calls `action` the next time the event is raised, and never again.
void Once(Signal<>& event, Action action);
// The same for a member function, which then also leaves the event if it was connected to it directly.
template <class Owner, class Method>
void Once(Signal<>& event, Owner* owner, Method method) {
    // The listener has an owner of its own, which it can end without touching the action's other connections.
    auto listener = std::make_shared<std::optional<Object>>(std::in_place);
    event.Connect(&listener->value(), [&event, listener, owner, method, action = Action(owner, method)] {
        listener->reset();
        event.Disconnect(Ref<Object>(owner), method);
        action();
    });
}

// Pushes a body away from a point, the less the nearer it is to the radius; beyond that, it pulls.
void AddExplosionForce(RigidBody& body, float force, Vec2 position, float radius, float upwardsModifier,
                       ForceMode mode);

// A colour as 0xAARRGGBB, and back.
uint32_t ToArgb(Color color);
Color ToColor(uint32_t argb);

}  // namespace qm
