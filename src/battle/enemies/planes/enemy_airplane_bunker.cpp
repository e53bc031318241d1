/*
 * An endless routine opens the doors, fires and closes them again, with the collider on from fully
 * open until fully closed. A round lasts the first gun's `fireMinSpeed`, split into four waits,
 * plus 0.3 seconds for each door movement.
 */
#include "battle/enemies/planes/enemy_airplane_bunker.h"

#include "battle/player/guns/bullet_spawner.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr float kClosed = -1;
constexpr float kOpen = 1;
constexpr int kDoorSteps = 10;
constexpr float kDoorStepSeconds = 0.03f;

}  // namespace

QM_REGISTER(EnemyAirplaneBunker);

void EnemyAirplaneBunker::Describe(Fields& fields) {
    EnemyAirplane::Describe(fields);
    fields.Require("collider", collider);
}

void EnemyAirplaneBunker::OnEnable() {
    EnemyAirplane::OnEnable();
    // A plane can come back from the pool with its collider still on from an open phase.
    collider->SetEnabled(false);
}

void EnemyAirplaneBunker::Fire(bool /*aPresent*/) {
    // Two cycles at once would fight over the doors and the collider.
    StopAllRoutines();
    node->SetTag(Constants::kTagEnemy);
    Run(Cycle());
}

Routine EnemyAirplaneBunker::Cycle() {
    // Needs at least one gun, since `at` throws on an empty list. A value of 4 makes each wait 1
    // second.
    const float quarter = bulletSpawners.at(0)->fireMinSpeed / 4;
    while (true) {
        co_await Seconds(quarter);
        co_await MoveDoors(kClosed, kOpen);
        collider->SetEnabled(true);

        co_await Seconds(quarter);
        for (const Ref<BulletSpawner> gun : bulletSpawners) {
            if (gun->isHeld()) continue;
            gun->bulletDamage = bulletDamage;
            gun->Fire(false);
        }
        co_await Seconds(quarter);
        CeaseFire();

        co_await MoveDoors(kOpen, kClosed);
        collider->SetEnabled(false);
        co_await Seconds(quarter);
    }
}

Routine EnemyAirplaneBunker::MoveDoors(float from, float to) {
    for (int step = 1; step <= kDoorSteps; ++step) {
        co_await Seconds(kDoorStepSeconds);
        // Step 5 of 10 gives 0, halfway between closed and open.
        const float openValue = Lerp(from, to, Ratio(step, kDoorSteps));
        if (animator) animator->SetFloat(Constants::kAnimParamOpen, openValue);
    }
}

}  // namespace qm
