/*
 * Three forward movers whose speed follows a progress value that Begin restarts. The first two add
 * a fixed amount per step, the third adds elapsed time.
 */
#include "battle/enemies/movement/speed_moves.h"

namespace qm {

QM_REGISTER(MoveFastForward);
QM_REGISTER(MoveSlowForward);
QM_REGISTER(MoveBackward);

void MoveFastForward::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("initSpeed", initSpeed);
    fields.Add("step", step);
}

void MoveFastForward::Step(float dt) {
    currentLerpTime += step;
    // The speed is the counter squared: from 0.1 with a step of 0.1, the first steps give 0.04 and
    // 0.09.
    Advance(std::min(speed, currentLerpTime * currentLerpTime) * dt);
}

void MoveSlowForward::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("initSpeed", initSpeed);
    fields.Add("step", step);
}

void MoveSlowForward::Begin() {
    currentLerpTime = 0;
    easeStep = Ratio(step, std::abs(speed - initSpeed));
}

void MoveSlowForward::Step(float dt) {
    currentLerpTime = std::min(1.0f, currentLerpTime + easeStep);
    // Eases out: halfway through, 0.5 * 1.5 has already covered 0.75 of the change.
    Advance(Lerp(initSpeed, speed, currentLerpTime * (2 - currentLerpTime)) * dt);
}

void MoveBackward::Step(float dt) {
    constexpr float kDeceleration = 2;
    currentLerpTime += dt;
    // A speed of 4 reaches zero after 2 seconds and is negative from then on.
    Advance((speed - kDeceleration * currentLerpTime) * dt);
}

}  // namespace qm
