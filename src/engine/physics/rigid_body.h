#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace qm {

// A force pushes for one fixed step; an impulse changes the momentum at once.
QM_ENUM(ForceMode, Force, Impulse);

// Carries its node along at a velocity. Nothing blocks it: contacts are only reported.
class RigidBody : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { velocity = {0, 0}; }
    void OnFixedStep() override;

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    Vec2 velocity{0, 0};

private:
    float mass = 1;
    float drag = 0;
};

}  // namespace qm
