/*
 * Scripts the special moves of bosses as routines that take a boss out of its normal drift, move
 * it by tweens and set it fighting again. BossSortieSkill::Perform frames the two sorties, which
 * differ in their Fly; the split runs on its own and leaves two bosses in play. A boss may die
 * during a wait, so both versions of Fly, and Split, check isDead after their first one.
 */
#include "battle/enemies/bosses/boss_skills.h"

#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/movement/float_around.h"
#include "battle/enemies/planes/enemy_airplane_mine.h"
#include "battle/enemies/waves/enemy_spawner.h"
#include "battle/player/guns/bullet_spawner.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr float kRearHeight = 1;
constexpr float kRearSeconds = 2;
constexpr float kDiveBottom = -8.5f;
constexpr float kDiveSeconds = 3;
constexpr float kReentryHeight = 7.5f;
constexpr float kReentrySeconds = 2.5f;

constexpr float kSweepReach = 7;
constexpr float kSweepSeconds = 4;
constexpr float kScuttleSeconds = 1;

constexpr Vec2 kSplitPoint{0, 1};
constexpr Vec2 kSplitOffset{1, 0};
constexpr float kSplitStepSeconds = 2;

// A half is hit on its hull alone: what else the boss was hit on while it was whole (a box around both halves)
// goes as it starts to part, so that it cannot die on the way to the split.
void SetFighting(Boss& boss, bool fighting) {
    boss.Get<FloatAround>()->SetEnabled(fighting);
    // The hull goes off here with the rest and comes back only in the next step, so the order of
    // the two must stay.
    for (const Ref<Collider> collider : boss.node->GetAll<Collider>()) collider->SetEnabled(false);
    if (const Ref<PolygonCollider> hull = boss.Get<PolygonCollider>()) hull->SetEnabled(fighting);
    fighting ? boss.Fire(false) : boss.CeaseFire();
}

}  // namespace

QM_REGISTER(Boss12ScorpionSkill);
QM_REGISTER(Boss13SpiderSkill);
QM_REGISTER(AirplaneSkillMitosis);
QM_REGISTER(SpiderEvents);

void BossSortieSkill::Describe(Fields& fields) {
    fields.Require("floatAround", floatAround);
    fields.Require("host", host);
}

Routine BossSortieSkill::Perform() {
    // The drift and the tweens move the same boss, so the drift is off for the whole flight. The
    // position read next is where the flight has to end.
    floatAround->SetEnabled(false);
    co_await Fly(host->node->Position());
    floatAround->SetEnabled(true);
    // Both flights stop the boss's own guns, so they are started again here.
    host->Fire(false);
}

// Takes 7.5 seconds in all: 2 to rise by 1 unit with the guns still firing, 3 to dive to -8.5, and
// 2.5 to come down from 7.5 to the home height.
Routine Boss12ScorpionSkill::Fly(Vec2 home) {
    const Ref<Node> body = host->node;
    if (host->animator) host->animator->SetBool(Constants::kAnimParamAttack1, true);
    co_await Tween::MoveY(body, home.y + kRearHeight, kRearSeconds);
    if (host->isDead()) co_return;
    host->CeaseFire();
    co_await Tween::MoveY(body, kDiveBottom, kDiveSeconds);
    body->SetPosition({home.x, kReentryHeight});
    co_await Tween::MoveY(body, home.y, kReentrySeconds);
    if (host->animator) host->animator->SetBool(Constants::kAnimParamAttack1, false);
}

void Boss13SpiderSkill::Describe(Fields& fields) {
    BossSortieSkill::Describe(fields);
    fields.Require("bulletSpawner", bulletSpawner);
}

// The first side is drawn at about even odds. If it is 7, the boss goes there in 1 second, to -7
// and back in 4 each, and home in 1: 10 seconds, with the skill's guns firing for the 8 in the
// middle.
Routine Boss13SpiderSkill::Fly(Vec2 home) {
    const Ref<Node> body = host->node;
    const float side = Random::Int(0, 100) < 50 ? kSweepReach : -kSweepReach;
    // The sweep ends with the animated body turned back to how it rests, whatever turned it meanwhile.
    const Ref<Node> look = host->animator ? host->animator->node : nullptr;
    const float restingTurn = look ? look->LocalRotation() : 0;
    host->CeaseFire();
    co_await Tween::MoveX(body, side, kScuttleSeconds);
    if (host->isDead()) co_return;
    host->FireGuns(bulletSpawner);
    co_await Tween::MoveX(body, -side, kSweepSeconds);
    co_await Tween::MoveX(body, side, kSweepSeconds);
    Boss::CeaseGuns(bulletSpawner);
    co_await Tween::MoveX(body, home.x, kScuttleSeconds);
    if (look) look->SetLocalRotation(restingTurn);
}

void AirplaneSkillMitosis::Describe(Fields& fields) {
    fields.Require("parent", parent);
    fields.Require("airplanePrefab", airplanePrefab);
    fields.Add("skillAnimator", skillAnimator);
    fields.Add("partedBox", partedBox);
}

Routine AirplaneSkillMitosis::Split() {
    SetFighting(*parent, false);
    // The move is left to run while the routine waits on the clock, so a boss that dies and has
    // its tween paused still reaches the check below.
    Tween::Move(parent->node, kSplitPoint, kSplitStepSeconds);
    co_await Seconds(kSplitStepSeconds);
    if (parent->isDead()) co_return;
    ShowSplitting(true);
    co_await Seconds(kSplitStepSeconds);
    if (parent->isDead()) co_return;
    ShowSplitting(false);

    const Ref<Boss> clone = MakeClone();
    // The halves stand on either side of (0, 1): the parent at (-1, 1), the clone at (1, 1).
    parent->node->SetPosition(kSplitPoint - kSplitOffset);
    if (partedBox) parent->Get<FloatAround>()->SetBox((*partedBox)[0], (*partedBox)[1]);
    SetFighting(*parent, true);
    SetFighting(*clone, true);
}

// A parent with 300 of 1000 health gives a clone with a maximum of 1000 and 300 left. The current
// health is set after SetupAirplane, which is given the full figure.
Ref<Boss> AirplaneSkillMitosis::MakeClone() const {
    const Ref<Boss> clone = airplanePrefab->GetPooledInstance<Boss>(kSplitPoint + kSplitOffset);
    clone->SetupAirplane(parent->maxHealthPoint, parent->bulletDamage, -1);
    clone->SetHealthPoint(parent->healthPoint());
    // The clone comes into play with its skill counted as used.
    clone->usedSkill = true;
    Boss::PairHalves(parent, clone);
    if (spawner) spawner->Adopt(clone);
    return clone;
}

void AirplaneSkillMitosis::ShowSplitting(bool shown) const {
    if (skillAnimator) skillAnimator->SetBool(Constants::kAnimParamUseSkill, shown);
}

void SpiderEvents::Describe(Fields& fields) {
    fields.Require("host", host);
    // The operation is found by this exact string, so respelling it here alone would cut off
    // whatever calls it.
    fields.Operation("ative_egg", [this] { host->BonusIntime(); });
}

}  // namespace qm
