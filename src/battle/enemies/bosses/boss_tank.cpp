/*
 * Runs a tank's fight in two stages and turns the ring that its parts sit on. BossTank::Fire
 * passes the order to the big turret until the turret's usedSkill is set, and starts the tank's
 * own sequence after that. ControlTankPart::ActivePart brings the parts in: it fires the tank,
 * switches on their hulls and, a second later, lets OnUpdate start turning.
 */
#include "battle/enemies/bosses/boss_tank.h"

#include "battle/flow/background/full_width_scroller.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr float kPauseBeforeTurning = 1;
constexpr int kShortestSpell = 10;
constexpr int kLongestSpell = 30;

}  // namespace

QM_REGISTER(BossTank);
QM_REGISTER(ControlTankPart);

void BossTank::Describe(Fields& fields) {
    PartBoss::Describe(fields);
    fields.Require("bigPart", bigPart);
}

void BossTank::OnEnable() {
    bigPart->node->SetActive(true);
    PartBoss::OnEnable();
}

void BossTank::SetupAirplane(int hp, int dam, int waveIndex) {
    PartBoss::SetupAirplane(hp, dam, waveIndex);
    // The turret gets the tank's whole health, not a share as the parts do. It reads
    // maxHealthPoint after the base call, which sets the tank up.
    bigPart->SetupAirplane(maxHealthPoint, bulletDamage, -1);
}

void BossTank::Fire(bool /*aPresent*/) {
    if (isDead()) return;
    bigPart->usedSkill ? FireSequence() : bigPart->Fire(false);
}

void ControlTankPart::Describe(Fields& fields) {
    fields.Require("target", target);
    fields.Require("myBrother", myBrother);
    fields.Require("myBoss", myBoss);
    fields.Add("speedRotate", speedRotate);
    fields.Operation("ActivePart", &ControlTankPart::ActivePart);
    fields.Operation("DeactivePart", &ControlTankPart::DeactivePart);
    fields.Operation("ChangeRotate", &ControlTankPart::ChangeRotate);
}

void ControlTankPart::OnEnable() {
    startMovePart = false;
    timecount = 0;
    valueRotate = Random::Float(-1, 1) < 0 ? -1 : 1;
}

void ControlTankPart::OnDisable() {
    // Turning back by the running total returns the ring and its parts to how they stood, and
    // brings the total itself to 0 for the next use.
    Turn(-turned);
}

void ControlTankPart::ActivePart() {
    myBoss->FireBoss();
    myBrother->FirePlayer();
    for (const Ref<BossPart> part : target) part->Get<PolygonCollider>()->SetEnabled(true);
    After(Seconds(kPauseBeforeTurning), [this] { startMovePart = true; });
    if (FullWidthScroller::instance) FullWidthScroller::instance->ContinueScrollMap();
}

void ControlTankPart::ChangeRotate() {
    timecount = Random::Int(kShortestSpell, kLongestSpell);
    valueRotate = -valueRotate;
}

void ControlTankPart::OnUpdate() {
    if (!startMovePart) return;
    // The count starts at 0, so the first frame of turning draws a spell of 10 to 30 seconds and
    // flips the direction drawn in OnEnable.
    if (timecount <= 0) {
        ChangeRotate();
    } else {
        timecount -= Time::Delta();
    }
    // At a speedRotate of 20, a frame of 0.05 seconds turns the ring by 1 degree, or by 2 in the
    // faster mode.
    Turn(valueRotate * speedRotate * (myBoss->activeFasterModePart ? 2 : 1) * Time::Delta());
}

void ControlTankPart::Turn(float degrees) {
    turned += degrees;
    node->Rotate(degrees);
    for (const Ref<BossPart> part : target) {
        if (part) part->node->Rotate(-degrees);
    }
}

}  // namespace qm
