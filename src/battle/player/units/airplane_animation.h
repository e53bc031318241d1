#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Skeleton;

// Turns what happens to a unit into skeletal animations, for units that have no state machine.
class AirplaneAnimationComponent : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void CallCurrentLoopAnim() {}
    virtual void Turn(float /*value*/) {}
    virtual void Stay() {}
    virtual void Move() {}
    virtual void HitTrigger() {}
    virtual void DieTrigger() {}
    virtual void FireTrigger() {}
    virtual void TransformTrigger() {}

protected:
    Ref<Skeleton> skeletonAnimation;
};

// Loops an idle animation, and plays another over it at each hit and each volley.
class AirplaneHitAndAttackAnimation : public AirplaneAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void HitTrigger() override { PlayOnce(enemyAttack); }
    void FireTrigger() override { PlayOnce(gunFire); }

private:
    void PlayOnce(const std::string& animation);

    std::string idle;
    std::string enemyAttack;
    std::string gunFire;
};

}  // namespace qm
