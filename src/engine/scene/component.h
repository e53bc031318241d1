#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/base/signal.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace qm {

class Collider;

// The hooks that are called often enough to be worth skipping for the types that lack them.
enum class Hook { FixedStep, Update, LateUpdate, ContactEnter, ContactStay, ContactExit };

// One behaviour of a node. Subclasses override the hooks they need and list their fields in Describe.
class Component : public Object {
public:
    // Creation, enable and start hooks run in ascending kOrder; a type may declare its own.
    static constexpr int kOrder = 0;

    // Once, when the node first becomes active in the tree, even if this component is disabled.
    virtual void OnCreate() {}
    // Whenever the component becomes live, or stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first step or frame; not again on reuse from a pool.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the tree.
    bool IsLive() const { return liveFlag; }
    bool Has(Hook hook) const { return (typeInfo->hooks & Bit(hook)) != 0; }

    // Another component of this node, or empty.
    template <class T>
    Ref<T> Get() const {
        return node->Get<T>();
    }

    // Runs a routine at once, up to its first wait. It ends when the node is deactivated or destroyed, but
    // not when the component is merely disabled. On an inactive node nothing starts.
    RoutineHandle Run(Routine routine);
    // Runs an action after a wait: After(Seconds(2), [this] { Explode(); }).
    RoutineHandle After(Wait wait, std::function<void()> action);
    template <class Condition>
    void After(Until<Condition>, std::function<void()>) = delete;  // Write a routine for that.
    void StopAllRoutines();

    // The node this component is on: set before any hook runs, and never changed.
    Node* node = nullptr;

    template <class T>
    static constexpr uint32_t HooksOf() {
        using Tick = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        // A hook that T inherits from Component has Component's member-pointer type.
        // clang-format off
        return (requires { { &T::OnFixedStep } -> std::same_as<Tick>; } ? 0 : Bit(Hook::FixedStep)) |
               (requires { { &T::OnUpdate } -> std::same_as<Tick>; } ? 0 : Bit(Hook::Update)) |
               (requires { { &T::OnLateUpdate } -> std::same_as<Tick>; } ? 0 : Bit(Hook::LateUpdate)) |
               (requires { { &T::OnContactEnter } -> std::same_as<Contact>; } ? 0 : Bit(Hook::ContactEnter)) |
               (requires { { &T::OnContactStay } -> std::same_as<Contact>; } ? 0 : Bit(Hook::ContactStay)) |
               (requires { { &T::OnContactExit } -> std::same_as<Contact>; } ? 0 : Bit(Hook::ContactExit));
        // clang-format on
    }

private:
    friend class Node;
    friend class Scheduler;
    friend class World;

    static constexpr int kTickHooks = 3;
    static constexpr uint32_t Bit(Hook hook) { return 1u << static_cast<int>(hook); }

    const TypeInfo* typeInfo = nullptr;
    bool enabledFlag = true;
    bool liveFlag = false;
    bool createdFlag = false;
    bool startedFlag = false;
    bool destroyedFlag = false;
    uint32_t tickSlots[kTickHooks] = {};
    std::vector<Task*> ownedTasks;
};

// Copies the node tree of a template (or of any node) and returns the copy of `original`.
// The copy keeps its local transform; without a parent it goes into the active scene.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = nullptr) {
    return static_cast<T*>(detail::Copy(*original->node, *original, parent, nullptr));
}
// The same, with the copy placed in the world before any of its hooks run.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement, Ref<Node> parent = nullptr) {
    return static_cast<T*>(detail::Copy(*original->node, *original, parent, &placement));
}

// Removes one component from its node at the end of the frame.
void DestroyComponent(Ref<Component> component);

}  // namespace qm
