#pragma once

#include "data/enums.h"

namespace qm {

class Fields;

// The settings that a stage gives one gun of an enemy. Angles are degrees, times seconds.
struct BulletSpawnerData {
    // What is fired, and when. The two times bound the pause after a burst.
    int bulletPrefabID = 0;
    BulletMoveType typeMove = BulletMoveType::None;
    bool InUse = false;
    float delay = 0;
    float fireMaxDeltaTime = 0;
    float fireMinDeltaTime = 0;

    // The burst: `concurrentBullet` volleys, each a fan of `bulletLevel` bullets.
    int bulletLevel = 0;
    float bulletDeltaEuler = 0;
    int concurrentBullet = 0;
    float concurrentBulletDelta = 0;
    float concurrentBulletDeltaEuler = 0;
    float distanceFromCenter = 0;
    float distanceXfromCenter = 0;
    bool findTarget = false;
    bool forceDirection = false;
    float addRotateEul = 0;
    bool yoyoStype = false;

    // Jitter.
    bool bulletRandom = false;
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float rotationZDelta = 0;

    // The bullet.
    int bulletHP = 0;
    float bulletDamaLevel = 0;
    bool canHit = false;
    bool stickToGun = false;
    bool destroyOnhit = false;
    float bulletSpeed = 0;

    // Lasers.
    float widthLaser = 0;
    float durationlaser = 0;
    float deltaTimeHit = 0;
    float timeWarn = 0;

    // Bullets that burst into more.
    float flyTimeMax = 0;
    float flyTimeMin = 0;
    float damaPercent = 0;

    // BulletMoveType::FindTarget.
    float delayFind = 0;
    int findTime = 0;
    float distanceStopFind = 0;

    // BulletMoveType::SlowFastForward.
    float stepSpeedSlowFast = 0;
    bool faster = false;
    bool backAndFaster = false;
    float delayBeforeFaster = 0;
    bool findTargetSlowFast = false;

    // BulletMoveType::Boomerang.
    float deltaEuler = 0;
    float deltaEulerMultiply = 0;
    float rotateSpeed = 0;

    // BulletMoveType::Ziczac.
    float rangeZiczac = 0;

    void Describe(Fields& fields);
    // The template fired: an id beyond the database's bullets takes the first.
    int BulletTemplateId() const;
    bool operator==(const BulletSpawnerData&) const = default;
};

}  // namespace qm
