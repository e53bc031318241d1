/*
 * Changes the current speed by a fixed `step` per call, not scaled by `dt`, and advances by the
 * result. Begin restores speed, delay and target, so a reused unit starts afresh.
 */
#include "battle/enemies/movement/move_slow_fast_forward.h"

#include "battle/enemies/movement/targeting.h"
#include "battle/player/units/airplane.h"

namespace qm {
namespace {

constexpr float kCrawl = 1;
constexpr float kAimRate = 10;

}  // namespace

QM_REGISTER(MoveSlowFastForward);

void MoveSlowFastForward::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("step", step);
    fields.Add("faster", faster);
    fields.Add("backAndFaster", backAndFaster);
    fields.Add("delayBeforeFaster", delayBeforeFaster);
    fields.Add("findTarget", findTarget);
    fields.Add("targetTag", targetTag);
}

void MoveSlowFastForward::Begin() {
    currentSpeed = speed;
    delay = delayBeforeFaster;
    target = nullptr;
}

void MoveSlowFastForward::Step(float dt) {
    if (!backAndFaster) {
        currentSpeed -= step;
        // With `faster`, a speed that has passed below zero counts as forward again and grows;
        // without it the speed bottoms out at 1.
        return Advance((faster ? std::abs(currentSpeed) : std::max(kCrawl, currentSpeed)) * dt);
    }
    // True when this step would cross zero, as -0.05 does with a step of 0.1. Holding pins the
    // speed to exactly 0, so the first test stays true until the delay is spent.
    const bool turningAbout = currentSpeed == 0 || (currentSpeed < 0 && currentSpeed + step > 0);
    // Hold may spend the last of the delay, and then the next line speeds up in this same step.
    if (turningAbout && delay > 0) Hold(dt);
    currentSpeed = turningAbout && delay > 0 ? 0 : currentSpeed + step;
    Advance(currentSpeed * dt);
}

void MoveSlowFastForward::Hold(float dt) {
    delay -= dt;
    if (!findTarget) return;
    SearchByTag(target, targetTag);
    if (InSight(target)) TurnToward(target->node->Position() - node->Position(), kAimRate * dt);
}

}  // namespace qm
