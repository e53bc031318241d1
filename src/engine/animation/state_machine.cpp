/*
 * Builds a state machine from its written form and tests transition conditions against parameter
 * values. Read takes the declared parameters first, then the main layer, then the overlays in
 * their written order, with one LayerReader for each layer. Names of states and parameters become
 * indexes into their vectors, so the order of those vectors must not change afterwards. States are
 * numbered within their layer, while parameters are shared by all layers.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace qm {
namespace {

using Test = StateMachine::Condition::Test;

int IndexOfName(const auto& items, std::string_view name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
    return found == items.end() ? StateMachine::kNone : static_cast<int>(found - items.begin());
}

// Reads one layer. Parameters come into being by being mentioned.
class LayerReader {
public:
    // `layer` refers into `machine.layers`, so a reader must be done before the next one adds its
    // layer; Read keeps to this by using temporaries.
    explicit LayerReader(StateMachine& machine) : machine(machine), layer(machine.layers.emplace_back()) {}

    void Read(const Source& source) {
        const Source states = source.Member("states");
        // All names go in before any state is read, so that a state can lead to one written
        // further down. The vector doesn't grow after this, which keeps the references in the loop
        // below valid.
        states.ForEachMember(
            [&](const std::string& name, const Source&) { layer.states.emplace_back().name = name; });
        if (layer.states.empty()) states.Reject("there must be a state");
        for (StateMachine::State& state : layer.states) ReadState(state, states.Member(state.name));
        if (source.Has("any")) layer.fromAnyState = ReadTransitions(source.Member("any"));
    }

private:
    void ReadState(StateMachine::State& state, const Source& source) {
        std::string next;
        OrderedMap<std::string, std::string> on;
        state.clip.Read(source, [&](Fields& fields) {
            fields.Add("blend", state.blend);
            fields.Add("finishFirst", state.finishFirst);
            fields.Add("next", next);
            fields.Add("on", on);
        });
        // The name is fetched again as a Source, so that an unknown state is rejected at the
        // member that names it.
        if (!next.empty()) state.next = ReadStateName(source.Member("next"));
        if (!on.empty()) state.transitions = ReadTransitions(source.Member("on"));
    }

    int ReadStateName(const Source& source) const {
        const int state = layer.FindState(source.Text());
        if (state == StateMachine::kNone) source.Reject("there is no state " + source.Text());
        return state;
    }

    // Each member is one transition, its key the conditions and its text the target. "fire & pose
    // > 0.1": "shoot" gives a transition to the index of "shoot" with two conditions, Set on fire
    // and Above 0.1 on pose.
    std::vector<StateMachine::Transition> ReadTransitions(const Source& source) {
        std::vector<StateMachine::Transition> transitions;
        source.ForEachMember([&](const std::string& when, const Source& to) {
            transitions.push_back({{}, ReadStateName(to)});
            for (const auto& part : Split(when, "&"))
                transitions.back().conditions.push_back(ReadCondition(TrimView(part), to));
        });
        return transitions;
    }

    // "fire", "!fire", "pose > 0.1" or "pose < 0.1".
    StateMachine::Condition ReadCondition(std::string_view text, const Source& place) {
        if (text.starts_with('!')) return {Mention(text.substr(1)), Test::Clear, 0};
        const size_t sign = text.find_first_of("<>");
        if (sign == std::string_view::npos) return {Mention(text), Test::Set, 0};
        const std::optional<float> threshold = ParseFloat(TrimView(text.substr(sign + 1)));
        if (!threshold) place.Reject("a comparison needs a number");
        return {Mention(TrimView(text.substr(0, sign))), text[sign] == '>' ? Test::Above : Test::Below,
                *threshold};
    }

    // A new parameter goes on the end with an initial value of 0, so indexes handed out earlier
    // stay right.
    int Mention(std::string_view name) {
        if (machine.FindParameter(name) == StateMachine::kNone)
            machine.parameters.push_back({std::string(name)});
        return machine.FindParameter(name);
    }

    StateMachine& machine;
    StateMachine::Layer& layer;
};

}  // namespace

QM_REGISTER(AnimatorController);

// Both comparisons are strict: a value equal to the threshold is neither above nor below it. Set
// holds for any value but 0, negative ones too.
bool StateMachine::Condition::HoldsFor(float value) const {
    switch (test) {
        case Test::Set: return value != 0;
        case Test::Clear: return value == 0;
        case Test::Above: return value > threshold;
        case Test::Below: return value < threshold;
    }
    return false;
}

int StateMachine::Layer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

int StateMachine::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

void StateMachine::Read(const Source& source) {
    const auto noFields = [](Fields&) {};
    source.IntoFields(noFields, {"parameters", "states", "any", "overlays"});
    // Declared parameters come before the layers, or a condition would already have created them
    // with 0 in place of their written value. A bool is kept as 1 or 0.
    if (source.Has("parameters")) {
        source.Member("parameters").ForEachMember([&](const std::string& name, const Source& value) {
            parameters.push_back({name, value.IsBool() ? value.Bool() : value.As<float>()});
        });
    }
    LayerReader(*this).Read(source);
    if (!source.Has("overlays")) return;
    source.Member("overlays").ForEachMember([&](const std::string&, const Source& overlay) {
        overlay.IntoFields(noFields, {"states", "any"});
        LayerReader(*this).Read(overlay);
    });
}

}  // namespace qm
