/*
 * Floats a unit about a box in a chain of tweened legs, each starting the next when it completes.
 * Another component may raise `startMoveCenter` to have the next leg go to the centre, and then
 * wait for `doneMoveCenter`. The configured speed, box and flag are kept at creation and put back
 * when the unit dies or leaves play.
 */
#include "battle/enemies/movement/float_around.h"

#include "battle/player/units/airplane.h"
#include "engine/base/random.h"

namespace qm {

QM_REGISTER(FloatAround);

void FloatAround::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("minPosition", minPosition);
    fields.Add("maxPosition", maxPosition);
    fields.Add("minDistance", minDistance);
    fields.Add("randomSpeed", randomSpeed);
    fields.Add("startMoveCenter", startMoveCenter);
}

void FloatAround::OnCreate() {
    cacheSpeed = speed;
    cacheMinPosition = minPosition;
    cacheMaxPosition = maxPosition;
    startsCentred = startMoveCenter;
    target = minPosition;
    if (const Ref<Airplane> plane = Get<Airplane>()) plane->onDied.Connect(this, &FloatAround::Forget);
}

// A skill switches the mover off and on again in mid-fight, perhaps while the boss waits for the centre; so
// the flags are forgotten when the unit leaves play, not whenever the mover starts.
void FloatAround::OnDisable() {
    leg.Kill();
    Tween::PauseAll(node);
    if (!node->IsActive()) Forget();
}

void FloatAround::SetBox(Vec2 min, Vec2 max) {
    minPosition = min;
    maxPosition = max;
}

void FloatAround::Begin() {
    // Wakes the node's other tweens that OnDisable paused; the leg itself was killed there and is
    // begun anew.
    Tween::ResumeAll(node);
    StartFloatAnim();
}

void FloatAround::StartFloatAnim() {
    // Read once for each leg, so a request made in mid-leg waits until that leg is over.
    const bool toCentre = startMoveCenter;
    if (toCentre) {
        // Kept in step with the tween, because the next free leg is measured from `target`.
        target.x = 0;
        leg = Tween::LocalMoveX(node, 0, speed);
    } else {
        ResetTarget();
        leg = Tween::LocalMove(node, target, speed);
    }
    leg.SpeedBased().Eased(Ease::InOutQuad).OnComplete({this, [this, toCentre] {
                                                            // The request may have been withdrawn on the way,
                                                            // and then the arrival is not reported.
                                                            if (toCentre && startMoveCenter)
                                                                doneMoveCenter = true;
                                                            StartFloatAnim();
                                                        }});
}

// Rightward while there is room for a whole leg, then leftward.
void FloatAround::ResetTarget() {
    // The setting is a fraction of the box's width. In a box from -2 to 2, 0.25 makes the shortest
    // leg 1: from 0 the draw is between 1 and 2, and from 1.5, with no room on the right, between
    // -2 and 0.5.
    const float shortest = minDistance * (maxPosition.x - minPosition.x);
    const float left = target.x - shortest;
    const float right = target.x + shortest;
    if (right < maxPosition.x) {
        target.x = Random::Float(right, maxPosition.x);
    } else {
        // When neither side has room for a whole leg, the draw is from within one leg's length
        // either way.
        target.x = minPosition.x < left ? Random::Float(minPosition.x, left) : Random::Float(left, right);
    }
    // Drawn around the kept speed, not the last one, so the changes do not add up over many legs.
    if (randomSpeed) speed = Random::Float(cacheSpeed - 0.1f, cacheSpeed + 0.3f);
    target.y = Random::Float(minPosition.y, maxPosition.y);
}

void FloatAround::Forget() {
    speed = cacheSpeed;
    minPosition = cacheMinPosition;
    maxPosition = cacheMaxPosition;
    target = minPosition;
    startMoveCenter = startsCentred;
    doneMoveCenter = false;
}

}  // namespace qm
