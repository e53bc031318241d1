/*
 * Drives every mover: enabling it lifts the pause and calls Begin, and each fixed step then calls
 * Step unless it is paused. The helpers move and turn the node for the subclasses.
 */
#include "battle/enemies/movement/base_move.h"

namespace qm {

void BaseMove::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Operation("Pause", &BaseMove::Pause);
    fields.Operation("UnPause", &BaseMove::UnPause);
    fields.Operation("PauseTest", &BaseMove::PauseTest);
    fields.Operation("Resume", &BaseMove::Resume);
}

void BaseMove::OnEnable() {
    pause = false;
    Begin();
}

void BaseMove::OnFixedStep() {
    if (!pause) Step(Time::kFixedStep);
}

void BaseMove::PauseTest() {
    pause = true;
    Time::SetScale(0);
}

void BaseMove::Resume() {
    pause = false;
    Time::SetScale(1);
}

void BaseMove::MoveToward(Vec2 point, float maxDistance) {
    node->SetPosition(MoveTowards(node->Position(), point, maxDistance));
}

void BaseMove::Sink(float distance) {
    constexpr float kFarBelow = -10;
    // The node's own x is the goal, so only its height changes.
    MoveToward({node->Position().x, kFarBelow}, distance);
}

void BaseMove::TurnToward(Vec2 direction, float fraction) {
    constexpr float kCloseEnough = 0.5f;
    const float heading = node->Rotation();
    const float wanted = AngleOf(direction);
    // A fraction of 0.25 takes a heading of 0 to 10 when 40 is wanted. Gaps of 0.5 or less are
    // left alone, so the heading settles.
    if (std::abs(heading - wanted) > kCloseEnough) node->SetRotation(LerpAngle(heading, wanted, fraction));
}

}  // namespace qm
