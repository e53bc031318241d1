#pragma once

#include "engine/base/random.h"

namespace qm {

// How the lucky wheel turns, one fixed step at a time. It knows nothing of rewards or screens.
class WheelMotion {
public:
    static constexpr int kSlots = 8;

    enum class Phase { Idle, Refresh, Start, SideWay, Finish };

    // The angle that puts the middle of a slot under the pointer.
    static float AngleOfSlot(int slot);

    void Rest();
    void BeginRefresh();
    void BeginSpin(int targetIndex);
    // A spin ends exactly on its slot.
    void Step(float seconds);

    Phase phase() const { return current; }
    float angle() const { return degrees; }

    float speed = 10;

private:
    void Enter(Phase phase, float newRotate);
    void Wobble(float seconds);
    bool IsAtBrakingPoint() const;

    Phase current = Phase::Idle;
    float degrees = 0;
    float targetEul = 0;
    float rotate = 0;  // The share of full speed.
    float rotateFreeTime = 0;
    float rotateFreeTimeBonus = 1;  // The direction in which the wobble grows.
    RandomSource jitter;
};

}  // namespace qm
