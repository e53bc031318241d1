/*
 * Advances the live components on each Animators phase and hands a playhead's due events to their
 * calls, both under Guard; OnEnable enrols a component once, and the roster drops it when it is no
 * longer live.
 */
#include "engine/animation/animated.h"

#include "engine/base/run_state.h"
#include "engine/engine.h"

namespace qm {

class Animated::Roster : public Object {
public:
    Roster() { Engine::On(Phase::Animators).Connect(this, &Roster::Update); }

    std::vector<Ref<Animated>> members;

private:
    void Update() {
        // Indexes and a fixed count, as a member may enable another in mid-loop and so grow the
        // vector; the new one waits for the next update.
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            Animated* member = members[i].get();
            if (member == nullptr || !member->IsLive()) continue;
            Guard("animation",
                  [&] { member->Advance(member->unscaled ? Time::RealDelta() : Time::Delta()); });
        }
        std::erase_if(members, [](Ref<Animated> member) {
            // Clearing the flag lets a later OnEnable enrol the component again.
            if (member) member->enrolled = member->IsLive();
            return !member || !member->enrolled;
        });
    }
};

void Animated::OnEnable() {
    if (!std::exchange(enrolled, true)) RunState<Roster>().members.emplace_back(this);
}

bool Animated::RunEvents(Playhead& playhead) {
    const int before = interruptions;
    while (const WiredCall* call = playhead.NextEvent(rig)) {
        // A copy, as the call may change the controller, and the rig with it.
        Guard("animation event", WiredCall(*call));
        if (interruptions != before) return false;
    }
    return true;
}

}  // namespace qm
