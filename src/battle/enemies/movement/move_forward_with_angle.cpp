/*
 * Turns the heading by a quarter of `angle` per step, reversing at either limit, and advances
 * along it.
 */
#include "battle/enemies/movement/move_forward_with_angle.h"

namespace qm {

QM_REGISTER(MoveForwardWithAngle);

void MoveForwardWithAngle::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("angle", angle);
}

void MoveForwardWithAngle::Begin() {
    rotate = angle;
    mainRotate = node->Rotation();
}

void MoveForwardWithAngle::Step(float dt) {
    constexpr float kSwingPerStep = 0.25f;  // Of `angle`.
    if (rotate >= angle) swingingLeft = false;
    if (rotate <= -angle) swingingLeft = true;
    // With an angle of 20 the offset runs 20, 15, 10 and so on to -20, so a full swing takes 16
    // steps whatever `dt` is.
    rotate += (swingingLeft ? angle : -angle) * kSwingPerStep;
    node->SetRotation(mainRotate + rotate);
    Advance(speed * dt);
}

}  // namespace qm
