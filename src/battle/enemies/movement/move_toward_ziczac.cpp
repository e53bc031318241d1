/*
 * Moves straight to a random lower point and picks another on arrival. Each point is measured
 * sideways from the starting x, so the path cannot wander off, and downward from the current
 * height.
 */
#include "battle/enemies/movement/move_toward_ziczac.h"

#include "engine/base/random.h"

namespace qm {
namespace {

constexpr float kShortestLeg = 0.3f;
constexpr float kArrived = 1e-5f;

}  // namespace

QM_REGISTER(MoveTowardZiczac);

void MoveTowardZiczac::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("randomRange", randomRange);
}

void MoveTowardZiczac::Begin() {
    xPositon = node->Position().x;
    PickTarget();
}

void MoveTowardZiczac::Step(float dt) {
    if (Distance(node->Position(), target) < kArrived) PickTarget();
    MoveToward(target, speed * dt);
}

void MoveTowardZiczac::PickTarget() {
    const float spread = std::max(randomRange - kShortestLeg, 0.0f);
    const float aside = Random::Float(-spread, spread);
    const float down = Random::Float(0, spread);
    // With a range of 2 the spread is 1.7, so a target lies 0.3 to 2 to one side and as far below;
    // no leg has zero length.
    target = {xPositon + aside + std::copysign(kShortestLeg, aside),
              node->Position().y - down - kShortestLeg};
}

}  // namespace qm
