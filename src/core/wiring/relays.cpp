// Components that turn the engine's own hooks into events that content can wire.

#include "core/wiring/event_tables.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace qm {
namespace {

// Forwards the component's own life cycle, hook by hook, to events. Created and destroyed frame
// the rest; enabled and disabled can repeat in between.
class LifecycleEvents : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("CreatedEvent", CreatedEvent);
        fields.Add("EnabledEvent", EnabledEvent);
        fields.Add("StartedEvent", StartedEvent);
        fields.Add("DisabledEvent", DisabledEvent);
        fields.Add("DestroyedEvent", DestroyedEvent);
    }
    void OnCreate() override { CreatedEvent.Emit(); }
    void OnEnable() override { EnabledEvent.Emit(); }
    void OnStart() override { StartedEvent.Emit(); }
    void OnDisable() override { DisabledEvent.Emit(); }
    void OnDestroy() override { DestroyedEvent.Emit(); }

private:
    Signal<> CreatedEvent, EnabledEvent, StartedEvent, DisabledEvent, DestroyedEvent;
};

// Reports true when it is enabled and false when it is disabled. It follows the component's state
// and makes no test of what a camera sees.
class VisibleCheck : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("onVisionChange", onVisionChange); }
    void OnEnable() override { onVisionChange.Emit(true); }
    void OnDisable() override { onVisionChange.Emit(false); }

private:
    Signal<bool> onVisionChange;
};

class ApplicationEvents : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("FocusEvent", FocusEvent);
        fields.Add("PauseEvent", PauseEvent);
        fields.Add("QuitEvent", QuitEvent);
    }
    // Losing the focus is what pauses the application.
    void OnAppPause(bool paused) override {
        // One hook feeds both tables, with opposite values and focus first: a pause raises the
        // "false" side of FocusEvent, then the "true" side of PauseEvent. Resuming raises the
        // other two sides in the same order.
        RaiseMatching(FocusEvent, !paused);
        RaiseMatching(PauseEvent, paused);
    }
    void OnAppQuit() override { QuitEvent.Emit(); }

private:
    BoolEvents FocusEvent, PauseEvent;
    Signal<> QuitEvent;
};

// Every build is a production build.
class ProductionEnvironmentEvents : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("Events", Events); }
    // Runs once, at creation, and raises only the "true" side of the table.
    void OnCreate() override { RaiseMatching(Events, true); }

private:
    BoolEvents Events;
};

// Relays the contacts with colliders of the listed tags; with no tags listed, none.
class Trigger2DEvents : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("ApplicableTags", ApplicableTags);
        fields.Add("EnterEvent", EnterEvent);
        fields.Add("StayEvent", StayEvent);
        fields.Add("ExitEvent", ExitEvent);
    }
    void OnContactEnter(Collider& other) override { Relay(EnterEvent, other); }
    void OnContactStay(Collider& other) override { Relay(StayEvent, other); }
    void OnContactExit(Collider& other) override { Relay(ExitEvent, other); }

protected:
    // All three contact hooks ask this one test, so a subclass narrows enter, stay and exit
    // together by overriding it. Tags must match exactly.
    virtual bool Applies(const Collider& other) const {
        return std::count(ApplicableTags.begin(), ApplicableTags.end(), other.node->Tag()) > 0;
    }

private:
    using ContactEvent = Signal<Ref<Collider>>;

    // Listeners receive the other collider, not the one on this node.
    void Relay(const ContactEvent& event, Collider& other) const {
        if (Applies(other)) event.Emit(&other);
    }

    std::vector<std::string> ApplicableTags;
    ContactEvent EnterEvent, StayEvent, ExitEvent;
};

// The same, narrowed by the other's layer and by how fast the two meet.
class Collision2DEvents : public Trigger2DEvents {
public:
    void Describe(Fields& fields) override {
        Trigger2DEvents::Describe(fields);
        fields.Add("ApplicableLayers", ApplicableLayers);
        fields.Add("ApplicableRelativeVelocity", ApplicableRelativeVelocity);
    }

private:
    bool Applies(const Collider& other) const override {
        // The checks run from tag to layer to speed, and each must pass. The node's own collider
        // is looked up only for the last, and must exist by then. Speed is the length of the
        // difference between the velocities: (3, 0) against (-1, 0) gives 4, while two bodies
        // moving alike give 0.
        return Trigger2DEvents::Applies(other) &&
               std::count(ApplicableLayers.begin(), ApplicableLayers.end(), other.node->layer) > 0 &&
               ApplicableRelativeVelocity.Contains(Distance(Get<Collider>()->velocity(), other.velocity()));
    }

    // As with the tags, an empty list lets nothing through.
    std::vector<int> ApplicableLayers;
    // The default spans all finite floats, so speed limits nothing until content sets a range. It
    // starts at lowest() because min() is the smallest positive normal float, which would shut out
    // a speed of 0.
    FloatRange ApplicableRelativeVelocity{std::numeric_limits<float>::lowest(),
                                          std::numeric_limits<float>::max()};
};

QM_REGISTER(LifecycleEvents);
QM_REGISTER(VisibleCheck);
QM_REGISTER(ApplicationEvents);
QM_REGISTER(ProductionEnvironmentEvents);
QM_REGISTER(Trigger2DEvents);
QM_REGISTER(Collision2DEvents);

}  // namespace
}  // namespace qm
