/*
 * Moves the wheel through a small state machine: Step advances the share of full speed for the
 * current phase, then turns the angle by it. A spin runs Start, SideWay, Finish and back to Idle,
 * where the wheel only wobbles. The target is fixed in BeginSpin, and the moment of braking is
 * chosen so that the wheel runs out close to it.
 */
#include "hangar/gacha/wheel_motion.h"

#include "engine/base/math.h"

namespace qm {
namespace {

constexpr float kSlotDegrees = 360.0f / WheelMotion::kSlots;
constexpr float kRefreshAngle = -105;
constexpr float kRefreshPace = 100;
constexpr float kSpinPace = 45;
constexpr float kWindUp = -0.1f;  // A spin begins with a small turn backwards.
constexpr float kSpeedUpSeconds = 2;
constexpr float kBrakingSeconds = 5;
constexpr float kWobbleLimit = 0.4f;
constexpr float kWobbleSlowness = 5;

// Braking takes three turns and 45 degrees, so it begins this far past the target. The window is wider than
// one fixed step at full speed.
constexpr float kBrakeFrom = 305;
// At the default speed of 10, full pace is 450 degrees a second, and braking evenly over 5 seconds
// covers half of 2250, or 1125. A change to the speed, pace or braking time moves this window.
constexpr float kBrakeTo = 315;

}  // namespace

float WheelMotion::AngleOfSlot(int slot) {
    // Slots are 45 degrees wide, so slot 0 gives 22.5 and slot 2 gives 112.5.
    return (slot + 0.5f) * kSlotDegrees;
}

void WheelMotion::Rest() {
    degrees = AngleOfSlot(0);
    Enter(Phase::Idle, 0);
}

void WheelMotion::BeginRefresh() {
    degrees = NormalizeAngle(kRefreshAngle);
    Enter(Phase::Refresh, 1);
}

void WheelMotion::BeginSpin(int targetIndex) {
    targetEul = AngleOfSlot(targetIndex);
    Enter(Phase::Start, kWindUp);
}

void WheelMotion::Enter(Phase phase, float newRotate) {
    current = phase;
    rotate = newRotate;
    rotateFreeTime = -kWobbleLimit;
}

void WheelMotion::Step(float seconds) {
    switch (current) {
        case Phase::Idle: return Wobble(seconds);
        case Phase::Refresh:
            rotate -= seconds;
            if (rotate < 0) Enter(Phase::Idle, 0);
            break;
        case Phase::Start:
            // From -0.1 the share takes 0.2 seconds to reach zero, and 2.2 in all to reach full
            // speed.
            rotate += seconds / kSpeedUpSeconds;
            if (rotate > 1) Enter(Phase::SideWay, 1);
            break;
        case Phase::SideWay:
            if (IsAtBrakingPoint()) Enter(Phase::Finish, 1);
            break;
        case Phase::Finish:
            rotate -= seconds / kBrakingSeconds;
            if (rotate >= 0) break;
            // Takes up the few degrees that the window leaves open. Entering Idle sets the share
            // to zero, so the turn below adds nothing to the exact angle.
            degrees = targetEul;
            Enter(Phase::Idle, 0);
            break;
    }
    const float pace = current == Phase::Refresh ? kRefreshPace : kSpinPace;
    degrees = NormalizeAngle(degrees + rotate * seconds * pace * speed);
}

bool WheelMotion::IsAtBrakingPoint() const {
    const float past = NormalizeAngle(degrees - targetEul);
    return past > kBrakeFrom && past < kBrakeTo;
}

void WheelMotion::Wobble(float seconds) {
    if (rotateFreeTime >= kWobbleLimit) rotateFreeTimeBonus = -1;
    if (rotateFreeTime <= -kWobbleLimit) rotateFreeTimeBonus = 1;
    // The random step makes the swing uneven. What swings between the limits is the rate of
    // turning, not the angle.
    rotateFreeTime += jitter.Float(0, seconds) * rotateFreeTimeBonus / kWobbleSlowness;
    degrees = NormalizeAngle(degrees + rotateFreeTime * seconds * speed);
}

}  // namespace qm
