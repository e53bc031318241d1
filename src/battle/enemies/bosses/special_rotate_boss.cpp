/*
 * Runs a boss's beam attack as two routines: one asks `floatAround` for the centre, fires and
 * waits out the interval, while the other swings the body and puts the beams out. They share the
 * two centre flags with the mover, which raises `doneMoveCenter` on arrival.
 */
#include "battle/enemies/bosses/special_rotate_boss.h"

#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/movement/float_around.h"
#include "battle/player/guns/bullet_spawner.h"
#include "engine/base/random.h"

namespace qm {

namespace {

constexpr float kPauseBeforeSwing = 1;

}  // namespace

QM_REGISTER(SpecialRotateBoss);

void SpecialRotateBoss::Describe(Fields& fields) {
    fields.Require("myboss", myboss);
    fields.Require("bulletSpawner", bulletSpawner);
    fields.Require("laseParent", laseParent);
    fields.Require("floatAround", floatAround);
    fields.Add("maxRotate", maxRotate);
    fields.Add("bulletSpawnerAuto", bulletSpawnerAuto);
}

void SpecialRotateBoss::OnEnable() {
    cachedRotate = myboss->node->Rotation();
    attack = Run(Attack());
}

void SpecialRotateBoss::OnDisable() {
    attack.Stop();
    // The swing runs on its own handle, so stopping the attack would not end it, nor its tween.
    swing.Stop();
    turn.Kill();
}

Routine SpecialRotateBoss::Attack() {
    while (true) {
        floatAround->startMoveCenter = true;
        co_await Until([this] { return floatAround->doneMoveCenter; });
        myboss->FireGuns({bulletSpawner});
        myboss->FireGuns(bulletSpawnerAuto);
        myboss->CeaseFire();
        swing = Run(Swing(bulletSpawner->fireMinSpeed));
        co_await Seconds(bulletSpawner->fireMaxSpeed);
        // Lowered before the next round, or the wait for the centre would pass at once.
        floatAround->doneMoveCenter = false;
    }
}

Routine SpecialRotateBoss::Swing(float seconds) {
    co_await Seconds(kPauseBeforeSwing);
    const Ref<Node> body = myboss->node;
    // Only the sign of the draw counts: it picks the side that the swing starts on.
    const float reach = Random::Float(-1, 1) > 0 ? maxRotate : -maxRotate;
    // The middle stretch is twice as long in both angle and time. With a reach of 30 and 4
    // seconds, it takes 1 second out, 2 across through 60 degrees and 1 back.
    turn = Tween::Sequence(body)
               .Append(Tween::Rotate(body, cachedRotate + reach, seconds / 4))
               .Append(Tween::Rotate(body, cachedRotate - reach, seconds / 2))
               .Append(Tween::Rotate(body, cachedRotate, seconds / 4));
    co_await turn;

    myboss->Fire(false);
    EndBeams();
    // With both flags down the mover wanders again until the next attack.
    floatAround->startMoveCenter = floatAround->doneMoveCenter = false;
}

Routine SpecialRotateBoss::stopLaserSpawner() {
    co_await Until([this] { return laseParent->ChildCount() == 0; });
    bulletSpawner->CeaseFire();
}

void SpecialRotateBoss::EndBeams() const {
    // Backwards, so that a beam leaving the parent does not shift those still to be visited. It
    // stops before child 0, which is not a beam.
    for (int i = laseParent->ChildCount() - 1; i > 0; --i) {
        if (const Ref<PooledObject> beam = laseParent->Child(i)->Get<PooledObject>()) beam->ReturnToPool();
    }
    bulletSpawner->CeaseFire();
}

}  // namespace qm
