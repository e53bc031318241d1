/*
 * Alternates between sinking and aiming. The FightCycle routine flips `fireTarget` on a timer, and
 * Step reads it to choose between the two, until age or height ends the unit's stay.
 */
#include "battle/enemies/movement/fight_after_second.h"

#include "battle/enemies/movement/targeting.h"
#include "battle/player/units/airplane.h"

namespace qm {
namespace {

constexpr float kGoneBelow = -6;
constexpr float kAimRate = 2;

}  // namespace

QM_REGISTER(FightAfterSecond);

void FightAfterSecond::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("speedMove", speedMove);
    fields.Add("targetTag", targetTag);
    fields.Add("timeToDie", timeToDie);
    fields.Add("timeBeforeFigh", timeBeforeFigh);
    fields.Add("timeMove", timeMove);
    fields.Add("timeFigh", timeFigh);
    fields.Add("followPlayer", followPlayer);
}

void FightAfterSecond::Begin() {
    target = nullptr;
    fireTarget = false;
    age = 0;
    // OnDisable stops the last cycle, so two never flip the flag against each other.
    Run(FightCycle());
}

void FightAfterSecond::Step(float dt) {
    age += dt;
    if (age >= timeToDie || node->Position().y < kGoneBelow) return ReturnOrDestroy(node);
    if (!fireTarget) {
        // The search runs only while sinking; the target found then is the one aimed at during the
        // stop.
        SearchByTag(target, targetTag);
        Sink(speedMove * dt);
    } else if (followPlayer) {
        // At a step of 0.02 seconds this closes 4% of the remaining angle, so the turn slows as it
        // nears the target.
        TurnToward(target ? target->node->Position() - node->Position() : Vec2(0), kAimRate * dt);
    }
}

Routine FightAfterSecond::FightCycle() {
    co_await Seconds(timeBeforeFigh);
    while (true) {
        fireTarget = true;
        co_await Seconds(timeFigh);
        fireTarget = false;
        co_await Seconds(timeMove);
    }
}

}  // namespace qm
