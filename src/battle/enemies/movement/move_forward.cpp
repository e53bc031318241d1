/*
 * Advances along the heading each step and returns the node to its pool once it sinks below y =
 * -7. With `moveDown` set, the first step also turns the node down and counter-turns its picture,
 * which is put back on disable.
 */
#include "battle/enemies/movement/move_forward.h"

#include "battle/player/units/airplane.h"
#include "engine/animation/animator.h"

namespace qm {
namespace {

constexpr float kDown = -90;
constexpr float kGoneBelow = -7;

}  // namespace

QM_REGISTER(MoveForward);

void MoveForward::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("moveDown", moveDown);
}

void MoveForward::OnDisable() {
    if (turnedPicture) std::exchange(turnedPicture, nullptr)->SetLocalRotation(pictureRestAngle);
}

void MoveForward::Begin() {
    readyChangeEul = false;
    readyCheckPool = false;
}

void MoveForward::Step(float dt) {
    if (moveDown && !std::exchange(readyChangeEul, true)) HeadDown();
    Advance(speed * dt);
    if (node->Position().y < kGoneBelow && !std::exchange(readyCheckPool, true)) {
        if (const Ref<PooledObject> pooled = Get<PooledObject>()) pooled->ReturnToPool();
    }
}

void MoveForward::HeadDown() {
    const Ref<Airplane> plane = Get<Airplane>();
    if (!plane) return;
    // Taken before the node turns: a heading of 180 gives 270, which added to the new -90 leaves
    // the picture facing 180.
    plane->bonusLocalEulTank = node->Rotation() - kDown;
    if (plane->animator && plane->animator->node != node) {
        turnedPicture = plane->animator->node;
        pictureRestAngle = turnedPicture->LocalRotation();
        turnedPicture->Rotate(plane->bonusLocalEulTank);
    }
    node->SetRotation(kDown);
}

}  // namespace qm
