/*
 * Drives one playhead per layer from the state machine's transitions. Advance first lets each
 * layer take at most one transition, then moves the playheads on, shows the poses, runs the clip
 * events and last emits the signals for layer 0. Setters only store values for the next Advance to
 * test, whereas Play and SetController act at once and call Interrupt, so that an Advance in
 * progress gives up. Clips must be bound before a layer enters a state, which Restart sees to.
 */
#include "engine/animation/animator.h"

#include <algorithm>

namespace qm {

QM_REGISTER(Animator);

void Animator::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields.Add("controller", controller);
    fields.Add("machine", ownMachine);
    fields.Operation("SetTrigger", &Animator::SetTrigger);
    fields.Operation("Play", &Animator::Play);
    fields.Operation("Rebind", &Animator::Rebind);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    if (parameters.empty()) ResetParameters();
    // A trigger set while the animator was off is dropped here, or it could fire a transition in
    // the first frame.
    for (Parameter& parameter : parameters) {
        if (parameter.isTrigger) parameter = {};
    }
    Restart();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    ResetParameters();
}

void Animator::Advance(float seconds) {
    if (layers.empty()) return;
    // Taken before Show, as switching a node on or off may run code that redirects this animator.
    const int before = interruptions;
    const bool changed = TakeTransitions();
    for (Layer& layer : layers) layer.playhead.Advance(seconds);
    Show(changed);
    for (int i = 0; interruptions == before && i < Count(layers); ++i) RunEvents(layers[i].playhead);
    if (interruptions == before) Announce();
}

float Animator::GetFloat(std::string_view name) const {
    const int index = hasController() ? Machine()->FindParameter(name) : StateMachine::kNone;
    if (index == StateMachine::kNone) return 0;
    return parameters.empty() ? Machine()->parameters[index].initial : parameters[index].value;
}

void Animator::Play(std::string_view name) {
    for (int layer = 0; layer < Count(layers); ++layer) {
        const int state = Machine()->layers[layer].FindState(name);
        if (state == StateMachine::kNone) continue;
        Interrupt();
        Enter(layer, state, 0);
        return Show(true);
    }
    if (IsLive()) Fail("the animator of '{}' has no state {}", node->name, name);
}

void Animator::Rebind() {
    ResetParameters();
    if (IsLive()) Restart();
}

std::string_view Animator::stateName(int layer) const {
    return layers.empty() ? std::string_view() : StateOf(layer).name;
}

float Animator::normalizedTime(int layer) const {
    return layers.empty() ? 0 : layers.at(layer).playhead.normalizedTime();
}

void Animator::SetController(Ref<AnimatorController> other) {
    // A null controller goes on even when there was none before, since ownMachine may still have
    // to go.
    if (other && other == controller) return;
    Interrupt();
    // The playheads need the old machine's clips and the rig's channels to put the pose to rest,
    // so this comes before either is let go. The layers are taken out first, so that code run by
    // Show finds the animator without any.
    for (Layer& layer : std::exchange(layers, {})) {
        layer.playhead.Start(rig, nullptr, false);
        layer.playhead.Show(rig, true);
    }
    rig = {};
    controller = other;
    ownMachine = nullptr;
    Rebind();
}

const StateMachine::State& Animator::StateOf(int layer) const {
    return Machine()->layers.at(layer).states[layers[layer].state];
}

void Animator::Set(std::string_view name, Parameter parameter) {
    const int index = hasController() ? Machine()->FindParameter(name) : StateMachine::kNone;
    if (index == StateMachine::kNone) return;
    if (parameters.empty()) ResetParameters();
    parameters[index] = parameter;
}

void Animator::ResetParameters() {
    // Kept in the machine's order, so that an index from FindParameter or from a condition fits
    // both lists.
    parameters.clear();
    if (!hasController()) return;
    for (const StateMachine::Parameter& parameter : Machine()->parameters)
        parameters.push_back({parameter.initial});
}

void Animator::Restart() {
    Interrupt();
    if (!hasController()) return;
    if (layers.empty()) {
        // All at once, so that no rest value is read while another clip has the node out of place.
        for (const StateMachine::Layer& layer : Machine()->layers) {
            for (const StateMachine::State& state : layer.states) rig.Bind(*node, state.clip);
        }
        // Only after the clips are bound: if Bind raises, the layers stay empty and the next
        // Restart tries again.
        layers.resize(Machine()->layers.size());
    }
    for (int layer = 0; layer < Count(layers); ++layer) Enter(layer, 0, 0);
    Show(true);
}

void Animator::Enter(int layer, int state, float blend) {
    // Stored first, because StateOf below looks the clip up by it.
    layers[layer].state = state;
    layers[layer].announced = false;
    const Clip& clip = StateOf(layer).clip;
    layers[layer].playhead.Start(rig, &clip, clip.loop, blend);
}

// One transition a layer. Every layer sees a trigger before it is spent.
bool Animator::TakeTransitions() {
    bool changed = false;
    for (int layer = 0; layer < Count(layers); ++layer) {
        const int state = NextState(layer);
        if (state == StateMachine::kNone) continue;
        Enter(layer, state, Machine()->layers[layer].states[state].blend);
        changed = true;
    }
    for (Parameter& parameter : parameters) {
        if (parameter.used) parameter = {};
    }
    return changed;
}

int Animator::NextState(int layer) {
    // These are tried before finishFirst is looked at, so they can cut a state short.
    for (const StateMachine::Transition& transition : Machine()->layers[layer].fromAnyState) {
        // A bool that stays set would start its state over in every frame.
        if (TryPass(transition, transition.to == layers[layer].state)) return transition.to;
    }
    const StateMachine::State& state = StateOf(layer);
    // True for a looping clip as well once its first round is over, so such a state can still move
    // on to its next.
    const bool finished = layers[layer].playhead.hasPlayedThrough();
    if (state.finishFirst && !finished) return StateMachine::kNone;
    for (const StateMachine::Transition& transition : state.transitions) {
        if (TryPass(transition, false)) return transition.to;
    }
    return finished ? state.next : StateMachine::kNone;
}

// The conditions are all checked before a trigger is marked as used. With a trigger that is set
// and a bool that fails, the transition does not pass and the trigger stays for a later frame. If
// no trigger is among the conditions, needsTrigger alone makes the transition fail.
bool Animator::TryPass(const StateMachine::Transition& transition, bool needsTrigger) {
    bool triggered = false;
    for (const StateMachine::Condition& condition : transition.conditions) {
        const Parameter& parameter = parameters[condition.parameter];
        if (!condition.HoldsFor(parameter.value)) return false;
        triggered |= parameter.isTrigger;
    }
    for (const StateMachine::Condition& condition : transition.conditions) {
        parameters[condition.parameter].used = parameters[condition.parameter].isTrigger;
    }
    return triggered || !needsTrigger;
}

void Animator::Show(bool again) {
    // An overlay that lets go of a property puts it to rest, over what a layer below has just shown.
    for (int pass = 0; pass < (again && layers.size() > 1 ? 2 : 1); ++pass) {
        for (size_t i = 0; i < layers.size(); ++i) layers[i].playhead.Show(rig, again);
    }
}

// Needs at least one layer. A listener may swap the controller and so empty the layers, hence the
// count is compared before layers[0] or the name is used again.
void Animator::Announce() {
    const int before = interruptions;
    const std::string_view name = stateName();
    if (!std::exchange(layers[0].announced, true)) onStateEnter.Emit(name);
    if (interruptions == before) onStateUpdate.Emit(name, normalizedTime());
    if (interruptions == before && layers[0].playhead.TakeFinish()) onStateFinish.Emit(name);
}

}  // namespace qm
