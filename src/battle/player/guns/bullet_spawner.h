#pragma once

#include <optional>
#include <vector>

#include "core/pools/pooled_object.h"
#include "data/stage/bullet_spawner_data.h"
#include "engine/audio/sound_clip.h"

namespace qm {

class Airplane;
class Animator;
class BaseMove;
class Bullet;
class ClipPlayer;
struct DDAData;

// A gun. It fires bursts of `concurrentBullet` volleys, each a fan of `bulletLevel` bullets, and sets up
// every bullet that it takes from the pool. It needs a node of its own, which ceasing fire switches off.
class BulletSpawner : public PooledObject {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void ReturnToPool() override;

    // `present` is for previews in menus, where bullets last only `presentTime`.
    virtual void Fire(bool present);
    virtual void CeaseFire();
    // Releases one bullet of one volley. Empty when the gun skips it.
    virtual Ref<Bullet> BulletAtIndex(int indexLevel, int indexConcurrent, bool present);
    float BulletRotationAtIndex(int indexLevel, int indexConcurrent) const;
    void FindNeareastTargets();

    bool InUse() const { return inUse; }
    // A change switches the gun off, or on and firing.
    void SetInUse(bool value);
    // Its owner's order to fire passes it by.
    bool isHeld() const;

    // Applies a stage's settings, with the difficulty adjustment that the table has for this enemy.
    void UpdateData(const BulletSpawnerData& data, int waveIndex, int enemyIndex, const DDAData* dDAData);
    // Nothing when the bullet is not in the database's list, as a record could not name it.
    std::optional<BulletSpawnerData> SaveDataBulletSpawner() const;
    // Takes every setting of a record but its bullet.
    void ResetBulletSpawner(const BulletSpawnerData& dataCached);
    // Back to the template's settings.
    void ResetDataDefault();

    Ref<Airplane> airplane;  // When unset, the nearest one above the gun.
    int waveIndex = 0;

    // What it fires.
    Ref<Bullet> bulletPrefab;
    Ref<Bullet> bulletBasic;
    Ref<Bullet> bulletSuper;
    int bulletDamage = 30;
    float bulletDamageLevel = 1;
    float bulletSpeed = 5;
    BulletMoveType typeMove = BulletMoveType::None;
    int bulletHP = 100;  // Only carried for the stage data: a bullet always has its template's health.
    bool canHit = false;
    bool stickToGun = false;
    bool destroyOnhit = true;
    float presentTime = 0.2f;

    // When.
    bool active = false;  // Each Fire is one burst, without the delay.
    float delay = 0;
    float fireMinSpeed = 1;  // The pause after a burst, in seconds.
    float fireMaxSpeed = 2;
    int concurrentBullet = 1;
    float concurrentBulletDelta = 0.02f;

    // From where, and which way.
    Ref<Node> bulletPosition;  // The muzzle; when unset, the gun's own node.
    float distanceFromCenter = 0;
    float distanceXFromCenter = 0;
    bool forceDirection = false;
    bool findTarget = false;
    int bulletLevel = 1;
    float bulletDeltaEuler = 10;
    float concurrentBulletDeltaEuler = 0;
    float addRotateEul = 0;
    bool yoyoStype = false;

    // Scatter.
    bool bulletRandom = false;
    float bulletMinSpeed = 3;
    float bulletMaxSpeed = 4;
    float rotationZDelta = 5;
    Vec2 positionDelta{0, 0};

    // For beams.
    float laserDuration = 2;
    float widthLaser = 0.5f;
    float deltaTimeHit = 0.3f;  // A beam goes by its template's `hitDelta`, which a stage's record sets.
    float timeWarn = 1;
    // For shells.
    float flyTimeMin = 0.3f;
    float flyTimeMax = 0.7f;
    float damaPercent = 1;
    // For the move type FindTarget.
    float delayFind = 0;
    int findTime = -1;
    float distanceStopFind = 2;
    // For SlowFastForward.
    float stepSpeedSlowFast = 0.1f;
    bool faster = false;
    bool backAndFaster = false;
    float delayBeforeFaster = 1;
    bool findTargetSlowFast = false;
    // For Boomerang.
    float deltaEuler = 25;
    float deltaEulerMultiply = 1;
    float rotateSpeed = 1;
    // For Ziczac.
    float rangeZiczac = 1;

    Ref<Animator> gunAnimator;  // Takes the bool "fire".
    Ref<PooledObject> fireEff;
    SoundClip fireSound;

protected:
    Node& muzzle() const { return bulletPosition ? *bulletPosition : *node; }
    // Fires one bullet of a burst, with the flash and the animation that go with it.
    virtual Ref<Bullet> Shoot(int indexLevel, int indexConcurrent, bool present);
    virtual void BeginBurst();

    std::vector<Ref<Node>> targets;  // Nearest first.

private:
    Routine Repeat(bool present);
    Routine Burst(bool present);
    Routine EndFireAnimation(float seconds);
    void SetUpMover(BaseMove& mover) const;
    void SetUpSide(Bullet& bullet, int indexLevel) const;
    void SetUpKind(Bullet& bullet, float speed, bool present) const;
    void PlayFireSound(const Bullet& bullet) const;
    void Scatter(Bullet& bullet) const;
    float Aim() const;
    float VolleyTurn(int volley) const;
    BulletSpawnerData Snapshot() const;
    void KeepDefaults();

    bool inUse = true;
    std::optional<BulletSpawnerData> dataCachedDefault;
    Ref<Bullet> bulletPrefabCached;
    Ref<ClipPlayer> rotateAnim;
    RoutineHandle bulletGenerateRoutine;
};

}  // namespace qm
