/*
 * Runs two timed loops on scene nodes. The ball's loop is a chain of callbacks: a rest starts a
 * lap, and the lap's end starts the next rest, until disabling cuts both. The gun's loop is a
 * single routine that turns, waits, shows a mark and picks the next point.
 */
#include "battle/enemies/bosses/boss_movers.h"

#include "engine/base/random.h"

namespace qm {

namespace {

constexpr float kAimDepth = 4;
constexpr float kMarkSeconds = 1.0001f;

}  // namespace

QM_REGISTER(MoveBallThornInBoss);
QM_REGISTER(LookAtTargetXPoin);

void MoveBallThornInBoss::Describe(Fields& fields) {
    fields.Require("listPathPositon", listPathPositon);
    fields.Add("speedMove", speedMove);
    fields.Add("deltaTimeAttack", deltaTimeAttack);
    fields.Operation("OnCompleteTween", &MoveBallThornInBoss::OnCompleteTween);
}

void MoveBallThornInBoss::OnEnable() {
    node->SetLocalPosition(home);
    // OnCompleteTween rests once more before it starts a lap, so with deltaTimeAttack at 2 the
    // first lap begins 4 seconds after enabling, and later ones 2 seconds after the lap before.
    After(Seconds(deltaTimeAttack), [this] { OnCompleteTween(); });
}

void MoveBallThornInBoss::OnDisable() {
    StopAllRoutines();
    lap.Kill();
}

void MoveBallThornInBoss::StartLap() {
    std::vector<Vec2> waypoints;
    for (const Ref<Node> waypoint : listPathPositon) waypoints.push_back(waypoint->LocalPosition());
    lap = Tween::Follow(node, std::move(waypoints), speedMove,
                        {.pathType = PathType::CatmullRom, .isLocal = true})
              .OnComplete({this, &MoveBallThornInBoss::OnCompleteTween});
}

void LookAtTargetXPoin::Describe(Fields& fields) {
    fields.Add("warnEff", warnEff);
    fields.Add("timeFire", timeFire);
    fields.Add("rangeXMin", rangeXMin);
    fields.Add("rangeXMax", rangeXMax);
}

void LookAtTargetXPoin::OnDisable() {
    StopAllRoutines();
    if (warnEff) warnEff->SetActive(false);
}

// Only the x of the two limits counts; the y is 4 units below the node at the moment of the
// choice.
Vec2 LookAtTargetXPoin::RandomTarget() const {
    return {Random::Float(rangeXMin.x, rangeXMax.x), node->Position().y - kAimDepth};
}

Routine LookAtTargetXPoin::Cycle() {
    Vec2 target = RandomTarget();
    while (true) {
        node->SetRotation(AngleOf(target - node->Position()));
        // With timeFire at 3, the gun points at its target for 2 seconds and then shows the mark
        // for about 1.
        co_await Seconds(timeFire - 1);
        if (warnEff) {
            warnEff->SetPosition(target);
            warnEff->SetActive(true);
        }
        co_await Seconds(kMarkSeconds);
        if (warnEff) {
            warnEff->SetActive(false);
            target = RandomTarget();
        }
    }
}

}  // namespace qm
