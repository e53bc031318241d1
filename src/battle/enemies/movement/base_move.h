#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace qm {

// The base of every component that moves a bullet, a plane or a hazard. "Forward" is the node's own x axis.
// Enabling a mover starts it afresh, so its settings are written before that.
class BaseMove : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() final;
    void OnFixedStep() final;

    virtual void Pause() { pause = true; }
    virtual void UnPause() { pause = false; }
    // Developer controls, which stop and start the whole battle with the mover.
    void PauseTest();
    void Resume();

    float speed = 0;
    bool pause = false;

protected:
    // Forgets the last use.
    virtual void Begin() {}
    // One fixed step, unless paused.
    virtual void Step(float /*dt*/) {}

    void Advance(float distance) { node->Move(node->Right() * distance); }
    void MoveToward(Vec2 point, float maxDistance);
    void Sink(float distance);
    // Swings the heading a fraction of the way round to a direction.
    void TurnToward(Vec2 direction, float fraction);
};

}  // namespace qm
