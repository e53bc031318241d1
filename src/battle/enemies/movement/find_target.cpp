/*
 * Steers a mover at a tagged plane by turning it a little each step, and uses up one search count
 * at each close approach. Once the count is spent it flies straight on. The bomb variant shares
 * the search but only slides sideways.
 */
#include "battle/enemies/movement/find_target.h"

#include "battle/enemies/movement/targeting.h"
#include "battle/player/units/airplane.h"

namespace qm {

QM_REGISTER(FindTarget);
QM_REGISTER(FindTargetBomb);

void FindTarget::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("delay", delay);
    fields.Add("findTime", oriFindTime);
    fields.Add("distanStopFind", distanStopFind);
    fields.Add("targetTag", targetTag);
}

void FindTarget::Begin() {
    target = nullptr;
    delayCount = 0;
    findTime = oriFindTime;
}

bool FindTarget::Search() {
    // A count that starts below zero never reaches it, and runs out here instead.
    constexpr int kLastSearch = -199;
    // A count of 2 allows two approaches, then stops at 0. From -1 it takes 199 approaches to
    // reach -200, where the search ends.
    if (findTime != 0 && findTime >= kLastSearch) SearchByTag(target, targetTag);
    return InSight(target);
}

void FindTarget::Step(float dt) {
    delayCount += dt;
    if (delayCount >= delay && Search()) {
        const Vec2 way = target->node->Position() - node->Position();
        TurnToward(way, speed * dt);
        // Both sides are squared, so a setting of 2 lets go at about 1.41 units.
        if (SquaredLength(way) <= distanStopFind) {
            target = nullptr;
            --findTime;
        }
    }
    // Outside the test, so it also flies during the delay and without a target.
    Advance(speed * dt);
}

void FindTargetBomb::Describe(Fields& fields) {
    FindTarget::Describe(fields);
    fields.Add("speedMoveBomb", speedMoveBomb);
}

void FindTargetBomb::Step(float dt) {
    if (Search()) MoveToward({target->node->Position().x, node->Position().y}, speedMoveBomb * dt);
}

}  // namespace qm
