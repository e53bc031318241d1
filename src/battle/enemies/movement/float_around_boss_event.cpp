/*
 * Each start of the movement also starts a routine that waits out the plane's live time, then
 * swaps the floating tweens for one climb to y = 6 and gives the node up when that ends.
 */
#include "battle/enemies/movement/float_around_boss_event.h"

#include "battle/enemies/planes/enemy_airplane_boss_event.h"
#include "engine/base/log.h"

namespace qm {

QM_REGISTER(FloatAroundBossEvent);

void FloatAroundBossEvent::Describe(Fields& fields) {
    FloatAround::Describe(fields);
    fields.Require("airplane", airplane);
}

void FloatAroundBossEvent::Begin() {
    FloatAround::Begin();
    // A wait left from an earlier start would send the plane off too soon.
    StopAllRoutines();
    Run(DisappearPlane());
}

Routine FloatAroundBossEvent::DisappearPlane() {
    constexpr float kAboveScreen = 6;
    constexpr float kLeavingSecondsPerSpeed = 1.1f;

    // The wave sets the live time after it has taken the plane from the pool.
    co_await NextFrame();
    Log::Info("EventBoss will dissappear after: {}", airplane->GetLiveTime());
    co_await Seconds(airplane->GetLiveTime());
    // A leg still running would write the position against the climb.
    Tween::PauseAll(node);
    Tween::MoveY(node, kAboveScreen, speed * kLeavingSecondsPerSpeed)
        .Eased(Ease::InOutQuad)
        .OnComplete({this, [this] { ReturnOrDestroy(node); }});
}

}  // namespace qm
