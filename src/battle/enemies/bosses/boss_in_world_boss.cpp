/*
 * Adds phases that advance by the clock to a boss. The first Fire in the world-boss or test scene
 * starts RunClock, which counts seconds, raises indexPhase and calls CeaseFire and then Fire to
 * swap the guns.
 */
#include "battle/enemies/bosses/boss_in_world_boss.h"

#include "battle/player/guns/bullet_spawner.h"
#include "data/constants.h"
#include "engine/base/run_state.h"
#include "engine/scene/scenes.h"

namespace qm {

QM_REGISTER(BossInWorldBoss);

void BulletSpawnerWorldBoss::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("switchPhaseBoss", switchPhaseBoss);
    fields.Add("bulletSpawners", bulletSpawners);
}

Signal<>& BossInWorldBoss::OpenedFire() {
    // A type local to this function, so that no other code shares its run state.
    struct Hub {
        Signal<> openedFire;
    };
    return RunState<Hub>().openedFire;
}

void BossInWorldBoss::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields.Require("bulletSpawnerWorldBoss", bulletSpawnerWorldBoss);
}

void BossInWorldBoss::OnEnable() {
    startTimeCount = false;
    indexPhase = 0;
    Boss::OnEnable();
}

void BossInWorldBoss::Fire(bool aPresent) {
    if (isDead()) return;
    Boss::Fire(aPresent);
    if (Scenes::ActiveName() == Constants::SCENE_WOLRD_BOSS) {
        OpenedFire().Emit();
    } else if (Scenes::ActiveName() != Constants::SCENE_TEST) {
        return;
    }
    FireGuns(bulletSpawnerWorldBoss.at(indexPhase).bulletSpawners);
    // RunClock calls Fire at each phase, and the exchange keeps that from starting a second clock.
    if (!std::exchange(startTimeCount, true)) Run(RunClock());
}

void BossInWorldBoss::CeaseFire() {
    Boss::CeaseFire();
    // RunClock raises the index first, so on entering phase 2 the guns to silence are those of
    // phase 1.
    if (indexPhase > 0) CeaseGuns(bulletSpawnerWorldBoss[indexPhase - 1].bulletSpawners);
}

Routine BossInWorldBoss::RunClock() {
    for (int timeCount = 1; indexPhase < Count(bulletSpawnerWorldBoss) - 1; ++timeCount) {
        co_await Seconds(1);
        // With times 0, 5 and 12, counts 1 to 4 loop on, 5 opens phase 1, and 12 opens phase 2 and
        // ends the loop.
        if (timeCount < bulletSpawnerWorldBoss[indexPhase + 1].time) continue;
        ++indexPhase;
        CeaseFire();
        if (bulletSpawnerWorldBoss[indexPhase].switchPhaseBoss) co_await Transform();
        Fire(false);
    }
}

}  // namespace qm
