// Components that let content drive, and hear from, animators and particles.

#include "core/wiring/event_tables.h"
#include "core/wiring/extension_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

namespace qm {
namespace {

// Turns the named events of clips into wired events.
class AnimatorFunctions : public ExtensionBehaviour<Animator> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Add("OnAnimationEvents", OnAnimationEvents);
        // The key must equal a table key exactly; a key that is not in the table raises nothing.
        fields.Operation("InvokeAnimationEvent",
                         [this](const std::string& eventKey) { RaiseMatching(OnAnimationEvents, eventKey); });
    }

private:
    KeyedEvents<std::string> OnAnimationEvents;
};

// Once enabled, carries an animated node so that one of its parts arrives on a target as a state reaches the
// end of a stretch of its time.
class AnimatorMatchTarget : public ExtensionBehaviour<Animator> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Add("StateName", StateName);
        fields.Require("Target", Target);
        fields.Require("TargetBodyPart", TargetBodyPart);
        fields.Add("PositionWeight", PositionWeight);
        fields.Add("RotationWeight", RotationWeight);
        fields.Add("StartNormalizedTime", StartNormalizedTime);
        fields.Add("TargetNormalizedTime", TargetNormalizedTime);
    }
    // Starts switched off, so that matching waits until something enables the component.
    void OnCreate() override { SetEnabled(false); }
    void OnFixedStep() override {
        const Animator& animator = Wrapped();
        // Progress runs from 0 at the start time to 1 at the target time: with 0.2 and 0.6, a time
        // of 0.4 gives 0.5. Outside the state it is 0.
        const float progress =
            animator.IsInState(StateName)
                ? InverseLerp(StartNormalizedTime, TargetNormalizedTime, animator.normalizedTime())
                : 0;
        // Stored even when it falls, so leaving the state resets it and the next entry matches
        // from the beginning.
        const float before = std::exchange(matched, progress);
        if (progress <= before) return;

        // The gap is measured anew each step, so the step takes a share of what is left, not of
        // the whole. Going from 0.5 to 0.75 closes 0.25 / 0.5, half of the remaining gap; arriving
        // at 1 closes all of it, at full weight.
        const float shareOfRest = (progress - before) / (1 - before);
        // Turning comes first because it can shift the body part; the move below then measures the
        // position gap that the turn has left.
        animator.node->Rotate(DeltaAngle(TargetBodyPart->Rotation(), Target->Rotation()) * RotationWeight *
                              shareOfRest);
        animator.node->Move((Target->Position() - TargetBodyPart->Position()) * PositionWeight * shareOfRest);
    }

private:
    std::string StateName;
    Ref<Node> Target;
    Ref<Node> TargetBodyPart;
    Vec2 PositionWeight{1, 1};
    float RotationWeight = 1;
    float StartNormalizedTime = 0;
    float TargetNormalizedTime = 1;
    float matched = 0;
};

// Lets content switch a particle system's emission, emit a given number of particles, and hear
// when the system stops.
class ParticleSystemFunctions : public ExtensionBehaviour<ParticleSystem> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Add("OnStop", OnStop);
        fields.Operation("ToggleEmission", [this](bool on) { Wrapped().SetEmitting(on); });
        fields.Operation("Emit", [this](int count) { Wrapped().Emit(count); });
    }
    void OnCreate() override {
        // Connected once, to the system found at creation, whereas the operations look theirs up
        // at each call.
        Wrapped().onStopped.Connect(this, [this] { OnStop.Emit(); });
    }

private:
    Signal<> OnStop;
};

QM_REGISTER(AnimatorFunctions);
QM_REGISTER(AnimatorMatchTarget);
QM_REGISTER(ParticleSystemFunctions);

}  // namespace
}  // namespace qm
