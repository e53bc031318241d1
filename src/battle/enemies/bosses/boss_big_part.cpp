/*
 * Runs a tank's turret as a fighter with its own health and sequences, along with the component
 * that aims it. The turret passes the player's holding and opening of fire on to the Boss found
 * among its parents. Its switch enables the aiming component, which from then on steps through the
 * aim points and tells the turret which main gun to fire. Destruction stops both, and the turret
 * slides away and turns itself off.
 */
#include "battle/enemies/bosses/boss_big_part.h"

#include "battle/enemies/bosses/boss.h"
#include "battle/flow/background/full_width_scroller.h"
#include "battle/player/guns/bullet_spawner.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"

namespace qm {

namespace {

constexpr float kPauseBeforeSwitch = 1;
constexpr float kChaseScrollSpeed = 0.06f;
constexpr Vec2 kTankPost{0, 2.35f};
constexpr float kFlightX = -6;  // Backward, off the top of the screen.
constexpr float kFlightSeconds = 2.5f;

}  // namespace

QM_REGISTER(BossBigPart);
QM_REGISTER(LookPointTargetBossTank);

void BossBigPart::Describe(Fields& fields) {
    SequenceFighter::Describe(fields);
    fields.Add("mainGun", mainGun);
    fields.Require("rotateGun", rotateGun);
}

void BossBigPart::OnCreate() {
    SequenceFighter::OnCreate();
    tank = node->GetInParents<Boss>();
    mount = node->LocalPosition();
}

void BossBigPart::OnEnable() {
    // The flight from an earlier destruction may still be moving the node, and would pull it off
    // its mount again.
    Tween::KillAll(node);
    node->SetLocalPosition(mount);
    SequenceFighter::OnEnable();
    After(NextFrame(), [this] {
        if (!tank->hasOpenedFire()) CeaseFirePlayer();
    });
}

void BossBigPart::Fire(bool /*aPresent*/) {
    // Only the turret's own guns depend on its being alive; the player is released either way.
    if (!isDead()) FireSequence();
    FirePlayer();
}

void BossBigPart::FirePlayer() const {
    tank->FirePlayer();
}

void BossBigPart::CeaseFirePlayer() const {
    tank->CeaseFirePlayer();
}

void BossBigPart::ChangeMainGun(int value) const {
    CeaseGuns(mainGun);
    if (value < Count(mainGun)) mainGun.at(value)->Fire(false);
}

void BossBigPart::Hit(int damage) {
    if (isDead()) return;
    SequenceFighter::Hit(damage);
    // The guard above lets no hit through after death, so this runs on the killing hit alone.
    if (isDead()) UseSkill();
    if (!manualActiveSquence) ActiveNextSequence();
}

Routine BossBigPart::PlaySwitch() {
    CeaseFirePlayer();
    co_await Seconds(kPauseBeforeSwitch);
    Protect(true);
    if (FullWidthScroller::instance) FullWidthScroller::instance->StopScrollMap();
    co_await Transform();
    // Looked up again because the scroller may have gone during the wait.
    if (FullWidthScroller::instance) FullWidthScroller::instance->FasterScrollMap(kChaseScrollSpeed);
    rotateGun->SetEnabled(true);
    Protect(false);
}

void BossBigPart::Protect(bool on) const {
    // With a shield node the hull collider is left alone; without one, switching the collider off
    // is the protection.
    shieldBossSwitch ? shieldBossSwitch->SetActive(on) : SetHullCollider(!on);
}

void BossBigPart::ReturnToPool() {
    StopAllRoutines();
    ShakeCameraAndDevice();
    CeaseFirePlayer();
    ShowHealthBar(false);
    Show(shieldBossSwitch, false);
    SetHullCollider(false);
    // Comes before the guns are silenced, since an aiming component still running would fire one
    // again at its next point.
    rotateGun->SetEnabled(false);
    ChangeMainGun(Count(mainGun));

    // Moves the parent to its post, while the tween below moves only the turret within it.
    node->Parent()->SetPosition(kTankPost);
    Tween::LocalMoveX(node, kFlightX, kFlightSeconds).OnComplete({this, [this] { node->SetActive(false); }});
}

void LookPointTargetBossTank::Describe(Fields& fields) {
    fields.Require("myBoss", myBoss);
    fields.Add("speed", speed);
    fields.Require("pointRotate", pointRotate);
    fields.Add("timeDelay", timeDelay);
    fields.Add("boneName", boneName);
}

void LookPointTargetBossTank::OnCreate() {
    restRotation = node->LocalRotation();
    const Ref<Skeleton> skeleton = Get<Skeleton>();
    if (skeleton && !boneName.empty()) targetBone = skeleton->FindBone(boneName);
}

void LookPointTargetBossTank::OnEnable() {
    currentPoint = 0;
    timeCount = 0;
    myBoss->ChangeMainGun(0);
}

void LookPointTargetBossTank::OnFixedStep() {
    timeCount += Time::Delta();
    if (timeCount >= timeDelay) {
        timeCount = 0;
        // Wraps round: three points are visited as 0, 1, 2, 0.
        if (++currentPoint == Count(pointRotate)) currentPoint = 0;
        myBoss->ChangeMainGun(currentPoint);
    }
    Aim(pointRotate.at(currentPoint)->Position());
}

void LookPointTargetBossTank::Aim(Vec2 target) const {
    // The share of the remaining way covered in this step: speed 5 and a step of 0.02 s give a
    // tenth. The cap at 1 keeps a high speed from overshooting.
    const float share = speed > 0 ? std::min(1.0f, Time::Delta() * speed) : 1;
    if (targetBone) {
        // A bone is moved to the target itself, in the node's own space; without one, the whole
        // node turns towards it.
        targetBone->SetLocalPosition(Lerp(targetBone->LocalPosition(), node->ToLocal(target), share));
    } else {
        node->SetRotation(LerpAngle(node->Rotation(), AngleOf(target - node->Position()), share));
    }
}

}  // namespace qm
