#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Flies ahead ever faster, up to `speed`.
class MoveFastForward : public BaseMove {
public:
    void Describe(Fields& fields) override;

    float initSpeed = 0.1f;
    float step = 0.1f;

private:
    void Begin() override { currentLerpTime = initSpeed; }
    void Step(float dt) override;

    float currentLerpTime = 0;
};

// Flies ahead, easing from `initSpeed` to `speed`.
class MoveSlowForward : public BaseMove {
public:
    void Describe(Fields& fields) override;

    float initSpeed = 0.1f;
    float step = 0.1f;

private:
    void Begin() override;
    void Step(float dt) override;

    float currentLerpTime = 0;
    float easeStep = 0;
};

// Is thrown ahead, slows, and falls back ever faster.
class MoveBackward : public BaseMove {
private:
    void Begin() override { currentLerpTime = 0; }
    void Step(float dt) override;

    float currentLerpTime = 0;
};

}  // namespace qm
