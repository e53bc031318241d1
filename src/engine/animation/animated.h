#pragma once

#include "engine/animation/playhead.h"
#include "engine/scene/component.h"

namespace qm {

// The base of the components that play clips: it gives them their time, after the frame's tweens.
class Animated : public Component {
public:
    // Ready before the components that drive it.
    static constexpr int kOrder = -100;

    void Describe(Fields& fields) override { fields.Add("unscaled", unscaled); }
    void OnEnable() override;
    void OnDisable() override { Interrupt(); }

    // Moves time on; with 0 it only shows what is due.
    virtual void Advance(float seconds) = 0;

    bool unscaled = false;  // Runs in real time, whatever the time scale.

protected:
    // Events and signals may stop or redirect the component in the middle of `Advance`. Whatever does so
    // calls `Interrupt`, and `Advance` gives up when the count has changed.
    void Interrupt() { ++interruptions; }
    // Calls the events that are due. False when one of them has interrupted.
    bool RunEvents(Playhead& playhead);

    Rig rig;
    int interruptions = 0;

private:
    class Roster;

    bool enrolled = false;
};

}  // namespace qm
