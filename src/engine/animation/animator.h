#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/state_machine.h"

namespace qm {

// Plays a state machine of clips on its node and the node's descendants. It starts afresh whenever it is
// enabled, except that bools and floats set while it was off hold.
class Animator : public Animated {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    // A trigger stays set until a transition uses it. Parameters that the machine never mentions are ignored.
    void SetTrigger(std::string_view name) { Set(name, {.value = 1, .isTrigger = true}); }
    void ResetTrigger(std::string_view name) { Set(name, {}); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, {.value = value}); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    // Enters a state from its beginning. Raises when no layer has it.
    void Play(std::string_view state);
    // Back to the first states and the initial parameters.
    void Rebind();

    // Empty, and 0, before the animator has first been enabled.
    std::string_view stateName(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const { return stateName(layer) == name; }

    bool hasController() const { return Machine() != nullptr; }
    // Another machine starts afresh; with none the node goes back to rest.
    void SetController(Ref<AnimatorController> controller);

    // These speak of the first layer.
    Signal<std::string_view> onStateEnter;
    Signal<std::string_view, float> onStateUpdate;  // With the normalised time.
    Signal<std::string_view> onStateFinish;         // Once a visit, when the clip has played through.

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
        bool used = false;
    };

    struct Layer {
        int state = 0;
        bool announced = false;
        Playhead playhead;
    };

    const StateMachine* Machine() const { return controller ? controller->machine.get() : ownMachine.get(); }
    const StateMachine::State& StateOf(int layer) const;

    void Set(std::string_view name, Parameter parameter);
    void ResetParameters();
    void Restart();
    void Enter(int layer, int state, float blend);
    bool TakeTransitions();
    int NextState(int layer);
    bool TryPass(const StateMachine::Transition& transition, bool needsTrigger);
    void Show(bool again);
    void Announce();

    Ref<AnimatorController> controller;
    std::shared_ptr<StateMachine> ownMachine;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace qm
