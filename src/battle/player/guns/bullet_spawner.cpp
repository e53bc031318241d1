/*
 * Runs a gun's firing cycle and prepares each pooled bullet before it goes live. Fire starts a
 * routine, either one burst or an endless repeat of bursts, and a burst calls Shoot for every slot
 * of the fan in every volley. Shoot wraps the flash and animation round BulletAtIndex, which
 * passes the bullet its owner, damage, mover, side and kind before switching it on. The target
 * list is filled at the start of a burst and shared by the gun's aim and the bullets' own aiming.
 * Fire has to come first, because it looks up the airplane that the later steps dereference.
 */
#include "battle/player/guns/bullet_spawner.h"

#include <algorithm>

#include "battle/enemies/movement/boomerang.h"
#include "battle/enemies/movement/find_target.h"
#include "battle/enemies/movement/move_slow_fast_forward.h"
#include "battle/enemies/movement/move_toward_ziczac.h"
#include "battle/player/guns/bullet_kinds.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/guns/look_at_target.h"
#include "battle/player/units/airplane.h"
#include "battle/player/units/airplane_animation.h"
#include "battle/player/units/play_area.h"
#include "core/effects/self_destroy.h"
#include "core/sound/sound_manager.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

constexpr std::string_view kRotationClip = "Pet7GunRotation";
constexpr float kPlayerShotVolume = 0.12f;
constexpr float kLaserSoundDelay = 1;
constexpr float kPetBeamShare = 0.5f;  // Of the gun's longest pause.

}  // namespace

QM_REGISTER(BulletSpawner);

void BulletSpawner::OnCreate() {
    KeepDefaults();
    rotateAnim = Get<ClipPlayer>();
}

void BulletSpawner::OnEnable() {
    if (rotateAnim) rotateAnim->Stop(kRotationClip);
}

void BulletSpawner::ReturnToPool() {
    CeaseFire();
    PooledObject::ReturnToPool();
}

void BulletSpawner::SetInUse(bool value) {
    // The exchange stores the new value and yields the old one, so setting the same value again
    // neither toggles the node nor restarts the cycle.
    if (std::exchange(inUse, value) == value) return;
    node->SetActive(value);
    // After a switch-off, the base Fire returns at its inUse check, so one call serves both
    // directions.
    Fire(false);
}

bool BulletSpawner::isHeld() const {
    // The delay doubles as a marker. The comparison is exact, so a held gun must carry the
    // constant itself and not a computed value near it.
    return delay == Constants::defaultDelayBulletSpawnerUnfire;
}

void BulletSpawner::Fire(bool present) {
    if (!inUse) return;
    if (!airplane) airplane = node->GetInParents<Airplane>();
    // Ends the previous cycle so that two never run side by side. With `active` set the handle
    // holds the burst itself, so a new order does cut that burst short.
    bulletGenerateRoutine.Stop();
    node->SetActive(true);
    // Without an enabled airplane the gun's node still comes on and its rotation clip plays, but
    // no bullet is fired.
    if (airplane && airplane->IsEnabled())
        bulletGenerateRoutine = Run(active ? Burst(present) : Repeat(present));
    if (rotateAnim) rotateAnim->Play(kRotationClip);
}

void BulletSpawner::CeaseFire() {
    bulletGenerateRoutine.Stop();
    // Only bullets below this node are recalled, including switched-off ones; shots released
    // without a carrier are not looked for here.
    for (const Ref<Bullet> bullet : node->GetAllInChildren<Bullet>(Search::IncludeInactive)) bullet->Recall();
    node->SetActive(false);
}

Routine BulletSpawner::Repeat(bool present) {
    // The delay comes once, before the first burst. Later gaps are the random pause, counted from
    // the end of a burst: three volleys 0.02 s apart last 0.04 s, so with pauses of 1 to 2 s the
    // bursts start 1.04 to 2.04 s apart.
    co_await Seconds(delay);
    while (true) {
        // The volleys run on their own, so that a new order to fire does not cut a burst short.
        const RoutineHandle volleys = Run(Burst(present));
        // A burst of one volley never waits, so it can already be over here.
        if (volleys.IsRunning()) co_await volleys;
        co_await Seconds(Random::Float(fireMinSpeed, fireMaxSpeed));
    }
}

Routine BulletSpawner::Burst(bool present) {
    // The order of the targets is fixed for the whole burst, while Aim reads the nearest one's
    // position afresh for each bullet.
    BeginBurst();
    for (int volley = 0; volley < concurrentBullet; ++volley) {
        if (volley > 0) co_await Seconds(concurrentBulletDelta);
        for (int i = 0; i < bulletLevel; ++i) Shoot(i, volley, present);
        if (airplane->animationDriver) airplane->animationDriver->FireTrigger();
    }
}

void BulletSpawner::BeginBurst() {
    if (findTarget) FindNeareastTargets();
}

Ref<Bullet> BulletSpawner::Shoot(int indexLevel, int indexConcurrent, bool present) {
    if (gunAnimator) gunAnimator->SetBool(Constants::kAnimParamFire, true);
    if (fireEff) {
        // The flash is offset along the world axes, whereas the bullet is pushed out along its own
        // heading.
        const Vec2 at = muzzle().Position() + Vec2(distanceXFromCenter, -distanceFromCenter);
        fireEff->GetPooledInstance(at, muzzle().Rotation(), &muzzle());
    }
    const Ref<Bullet> bullet = BulletAtIndex(indexLevel, indexConcurrent, present);
    if (!bullet) return nullptr;

    const Ref<LaserBullet> laser = bullet.As<LaserBullet>();
    // Replaces the laserDuration that SetUpKind gave: with fireMaxSpeed 2 a pet's beam lasts 1 s.
    if (laser && airplane->airplaneType == AirplaneType::Pet) laser->duration = fireMaxSpeed * kPetBeamShare;
    if (gunAnimator) {
        const Ref<SelfDestroy> timer = bullet->Get<SelfDestroy>();
        // The fire flag stays up as long as the shot does. An enemy beam with the default settings
        // holds it for 2 s of beam plus 1 s of warning; a bullet without a timer drops it after a
        // zero wait.
        Run(EndFireAnimation(laser ? laser->duration + laser->warn : timer ? timer->duration : 0));
    }
    return bullet;
}

Routine BulletSpawner::EndFireAnimation(float seconds) {
    co_await Seconds(seconds);
    gunAnimator->SetBool(Constants::kAnimParamFire, false);
}

Ref<Bullet> BulletSpawner::BulletAtIndex(int indexLevel, int indexConcurrent, bool present) {
    if (!bulletPrefab) return nullptr;
    const Ref<Node> carrier = bulletPrefab->stickToGun || stickToGun ? &muzzle() : nullptr;
    const float rotation = BulletRotationAtIndex(indexLevel, indexConcurrent);
    Bullet& bullet = *bulletPrefab->GetPooledInstance<Bullet>(muzzle().Position(), rotation, carrier, false);
    // Pushing along the bullet's own heading starts a fan on an arc round the muzzle, while the X
    // offset is the same for every bullet.
    bullet.node->Move(bullet.node->Right() * distanceFromCenter + Vec2(distanceXFromCenter, 0));

    bullet.host = airplane;
    bullet.waveIndex = waveIndex;
    bullet.bulletDamage = ToInt(bulletDamageLevel * bulletDamage);
    bullet.stickToGun = stickToGun;
    bullet.destroyOnHit = destroyOnhit;

    const float speed =
        airplane->isEnemySide() ? bulletSpeed * PlayerPrefsManager::enemyBulletSpeed() : bulletSpeed;
    const Ref<BaseMove> mover = bullet.SelectMover(typeMove, speed);
    if (mover) SetUpMover(*mover);
    SetUpSide(bullet, indexLevel);
    SetUpKind(bullet, speed, present);
    PlayFireSound(bullet);

    // The settings above must be in place by now, because activation runs the bullet's enabling
    // hooks.
    bullet.node->SetActive(true);
    // After the mover has begun, so that a boomerang or a snake keeps to the line of the aim.
    if (bulletRandom) Scatter(bullet);
    bullet.node->Rotate(addRotateEul);
    return &bullet;
}

void BulletSpawner::SetUpMover(BaseMove& mover) const {
    // With type None, whatever mover was returned keeps its own settings.
    if (typeMove == BulletMoveType::None) return;
    if (auto* homing = dynamic_cast<FindTarget*>(&mover)) {
        homing->delay = delayFind;
        homing->oriFindTime = findTime;
        homing->distanStopFind = distanceStopFind;
        homing->targetTag = Constants::kTagPlayer;
    } else if (auto* slowing = dynamic_cast<MoveSlowFastForward*>(&mover)) {
        slowing->step = stepSpeedSlowFast;
        slowing->faster = faster;
        slowing->backAndFaster = backAndFaster;
        slowing->delayBeforeFaster = delayBeforeFaster;
        slowing->findTarget = findTargetSlowFast;
    } else if (auto* boomerang = dynamic_cast<Boomerang*>(&mover)) {
        boomerang->deltaEuler = deltaEuler;
        boomerang->deltaEulerMultiply = deltaEulerMultiply;
        boomerang->rotateSpeed = rotateSpeed;
    } else if (auto* zigzag = dynamic_cast<MoveTowardZiczac*>(&mover)) {
        zigzag->randomRange = rangeZiczac;
    }
}

void BulletSpawner::SetUpSide(Bullet& bullet, int indexLevel) const {
    using namespace Constants;
    // A player's shot never gets this flag, though the gun's canHit still picks its tag and layer
    // below.
    bullet.canHit = canHit && !airplane->isPlayerSide();
    // A pooled shot may come back from a plane on show: it starts again from its template's layer.
    bullet.node->layer = bulletPrefab->node->layer;
    if (airplane->harmless) {
        bullet.canHit = false;
        bullet.node->layer = kLayerHarmless;
    } else if (airplane->isEnemySide()) {
        bullet.node->SetTag(canHit ? kTagEnemyBulletHitable : kTagEnemyBullet);
        bullet.node->layer = canHit ? kLayerEnemyBulletHitable : kLayerEnemyBullet;
    } else if (airplane->isPlayerSide()) {
        bullet.node->SetTag(canHit ? kTagPlayerBulletHitable : kTagPlayerBullet);
        bullet.node->layer = canHit ? kLayerPlayerBulletHitable : kLayerPlayerBullet;
        // Slot i takes the i-th nearest target. With five slots and three targets, slots 3 and 4
        // are given none here.
        if (findTarget && indexLevel < Count(targets)) {
            if (const auto aim = bullet.Get<LookAtTarget>()) aim->target = targets[indexLevel];
        }
    }
}

void BulletSpawner::SetUpKind(Bullet& bullet, float speed, bool present) const {
    if (auto* laser = dynamic_cast<LaserBullet*>(&bullet)) {
        laser->warn = airplane->isEnemySide() ? timeWarn : 0;
        laser->width = widthLaser;
        laser->duration = laserDuration;
        // These two override what BulletAtIndex copied from the gun, so this step has to follow
        // those assignments.
        laser->destroyOnHit = false;
        laser->stickToGun = true;
        laser->bulletSpeedBomp = speed;
        laser->present = present;
        return;
    }
    if (auto* shell = dynamic_cast<PreBullet*>(&bullet)) {
        shell->flyTimeMax = flyTimeMax;
        shell->flyTimeMin = flyTimeMin;
        shell->damaPercent = damaPercent;
    }
    if (present) bullet.node->GetOrAdd<SelfDestroy>()->duration = presentTime;
}

void BulletSpawner::PlayFireSound(const Bullet& bullet) const {
    const Ref<SoundManager> sound = SoundManager::instance;
    if (!fireSound || !sound) return;
    if (dynamic_cast<const LaserBullet*>(&bullet)) {
        sound->PlayerSingleLazeDelay(fireSound, 1, kLaserSoundDelay, node->Parent());
    } else {
        sound->PlaySingle(fireSound, airplane->airplaneType == AirplaneType::Player ? kPlayerShotVolume : 1);
    }
}

void BulletSpawner::Scatter(Bullet& bullet) const {
    bullet.node->Rotate(Random::Float(-rotationZDelta, rotationZDelta));
    bullet.node->Move(
        {Random::Float(-positionDelta.x, positionDelta.x), Random::Float(-positionDelta.y, positionDelta.y)});
    const Ref<BaseMove> mover =
        bullet.currentBaseMove ? bullet.currentBaseMove : bullet.componentMoveType.at(0);
    // The random speed replaces the one passed to SelectMover, along with any enemy speed
    // preference in it.
    if (mover) mover->speed = Random::Float(bulletMinSpeed, bulletMaxSpeed);
}

float BulletSpawner::BulletRotationAtIndex(int indexLevel, int indexConcurrent) const {
    // Centres the fan on the aim: with 10 degrees between bullets, three slots get 10, 0 and -10,
    // and two get 5 and -5. Dividing by 2.0f keeps that half step.
    const float fan = bulletDeltaEuler * ((bulletLevel - 1) / 2.0f - indexLevel);
    return Aim() + fan + VolleyTurn(indexConcurrent);
}

float BulletSpawner::Aim() const {
    // A found target outranks forceDirection, and the angle is taken from the gun's node, not from
    // the muzzle.
    if (findTarget && !targets.empty() && targets.front()) {
        return AngleOf(targets.front()->Position() - node->Position());
    }
    if (forceDirection && airplane->isEnemySide()) return kHeadingDown;
    if (forceDirection && airplane->isPlayerSide()) return kHeadingUp;
    return muzzle().Rotation();
}

float BulletSpawner::VolleyTurn(int volley) const {
    const float step = concurrentBulletDeltaEuler;
    const float sweep = 2 * addRotateEul;
    const int volleysPerSweep = yoyoStype ? ToInt(std::abs(Ratio(sweep, step))) : 0;
    // A zero count, as when yoyoStype is off, has to leave here, since the lines below divide by
    // it.
    if (volleysPerSweep == 0) return step * volley;

    const float turn = step * (volley % volleysPerSweep);
    const bool sweepingBack = volley / volleysPerSweep % 2 == 1;
    // With step -10 and addRotateEul 20, a sweep is 40 degrees or four volleys: they turn 0, -10,
    // -20, -30, then -40, -30, -20, -10. BulletAtIndex adds 20 afterwards, so the swing runs from
    // 20 to -20 and back. That smooth return needs step and addRotateEul of opposite sign.
    return sweepingBack ? -turn - sweep : turn;
}

void BulletSpawner::FindNeareastTargets() {
    // Cleared before the side check, so a plane of neither side ends up with an empty list.
    targets.clear();
    if (!airplane->isEnemySide() && !airplane->isPlayerSide()) return;

    const Rect view = PlayArea();
    const Vec2 from = node->Position();
    const auto distanceTo = [from](Ref<Node> target) { return SquaredLength(target->Position() - from); };
    for (Node* target :
         Scenes::WithTag(airplane->isEnemySide() ? Constants::kTagPlayer : Constants::kTagEnemy)) {
        if (!IsInside(view, target->Position())) continue;
        const auto farther = [&](Ref<Node> other) { return distanceTo(other) > distanceTo(target); };
        // Inserting before the first farther entry keeps the list sorted as it grows, and equal
        // distances stay in the order found. Squared distances sort the same way without a root.
        targets.insert(std::find_if(targets.begin(), targets.end(), farther), target);
    }
}

}  // namespace qm
