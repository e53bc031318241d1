/*
 * Flies a node forward each frame while turning it through three counted arcs, then straight on.
 */
#include "battle/enemies/movement/boomerang.h"

namespace qm {

QM_REGISTER(Boomerang);

void Boomerang::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("deltaEuler", deltaEuler);
    fields.Add("deltaEulerMultiply", deltaEulerMultiply);
    fields.Add("rotateSpeed", rotateSpeed);
}

void Boomerang::OnUpdate() {
    // The turn is a fixed amount per frame, so without this test a stopped clock would leave it
    // spinning on the spot.
    if (pause || Time::Delta() == 0) return;
    if (phase != kStraight) Turn();
    Advance(speed * Time::Delta());
}

void Boomerang::Begin() {
    phase = kOutward;
    deltaEulerCount = 0;
    node->Rotate(deltaEuler * deltaEulerMultiply);
}

void Boomerang::Turn() {
    constexpr float kSwingPerFrame = 10;
    const float turn = phase == kSwing ? kSwingPerFrame : rotateSpeed;
    // With `deltaEuler` at 10 the arcs are 20, 160 and 20; the middle one takes 16 frames.
    const float targetDeltaEuler = phase == kSwing ? 180 - 2 * deltaEuler : 2 * deltaEuler;
    node->Rotate(-turn * deltaEulerMultiply);
    deltaEulerCount += turn;
    if (deltaEulerCount < targetDeltaEuler) return;
    deltaEulerCount = 0;
    ++phase;
}

}  // namespace qm
