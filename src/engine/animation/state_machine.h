#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/asset.h"

namespace qm {

// The states that an `Animator` can be in and what leads from one to another. See docs/content/motion.md.
struct StateMachine {
    static constexpr int kNone = -1;

    struct Condition {
        enum class Test { Set, Clear, Above, Below };

        bool HoldsFor(float value) const;

        int parameter;
        Test test;
        float threshold;
    };

    struct Transition {
        std::vector<Condition> conditions;
        int to;
    };

    struct State {
        std::string name;
        Clip clip;
        float blend = 0;           // Seconds over which the pose changes on entering.
        bool finishFirst = false;  // Its own transitions wait until the clip has played through.
        int next = kNone;          // Follows when the clip has played through.
        std::vector<Transition> transitions;
    };

    // Layers run side by side, later ones over earlier ones. Each starts in its first state.
    struct Layer {
        int FindState(std::string_view name) const;

        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    struct Parameter {
        std::string name;
        float initial = 0;
    };

    void Read(const Source& source);
    int FindParameter(std::string_view name) const;

    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
};

// A state machine that several animators share, or that code hands to one.
class AnimatorController : public Asset {
public:
    void Describe(Fields& fields) override { fields.Require("machine", machine); }

    std::shared_ptr<StateMachine> machine;
};

}  // namespace qm
