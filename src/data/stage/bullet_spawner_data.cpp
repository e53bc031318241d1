/*
 * Ties the settings of one gun to the names that content uses for them, and turns the stored
 * bullet id into an index that can be looked up. Describe serves whole records and overlays alike:
 * the stage script runs it on a gun that already holds values, layer after layer, and a name that
 * a layer leaves out keeps what was set before.
 */
#include "data/stage/bullet_spawner_data.h"

#include "core/util/ranges.h"
#include "data/data_manager.h"
#include "engine/assets/fields.h"

namespace qm {

// A new member of the struct needs a line here to be loaded by name. The strings are the keys of
// the content, so renaming one cuts off the data that uses it. The keys "preset", "bullet" and
// "pause" are taken by the stage script's gun objects.
void BulletSpawnerData::Describe(Fields& fields) {
    fields.Add("bulletPrefabID", bulletPrefabID);
    fields.Add("typeMove", typeMove);
    fields.Add("InUse", InUse);
    fields.Add("delay", delay);
    fields.Add("fireMaxDeltaTime", fireMaxDeltaTime);
    fields.Add("fireMinDeltaTime", fireMinDeltaTime);
    fields.Add("bulletLevel", bulletLevel);
    fields.Add("bulletDeltaEuler", bulletDeltaEuler);
    fields.Add("concurrentBullet", concurrentBullet);
    fields.Add("concurrentBulletDelta", concurrentBulletDelta);
    fields.Add("concurrentBulletDeltaEuler", concurrentBulletDeltaEuler);
    fields.Add("distanceFromCenter", distanceFromCenter);
    fields.Add("distanceXfromCenter", distanceXfromCenter);
    fields.Add("findTarget", findTarget);
    fields.Add("forceDirection", forceDirection);
    fields.Add("addRotateEul", addRotateEul);
    fields.Add("yoyoStype", yoyoStype);
    fields.Add("bulletRandom", bulletRandom);
    fields.Add("bulletMaxSpeed", bulletMaxSpeed);
    fields.Add("bulletMinSpeed", bulletMinSpeed);
    fields.Add("rotationZDelta", rotationZDelta);
    fields.Add("bulletHP", bulletHP);
    fields.Add("bulletDamaLevel", bulletDamaLevel);
    fields.Add("canHit", canHit);
    fields.Add("stickToGun", stickToGun);
    fields.Add("destroyOnhit", destroyOnhit);
    fields.Add("bulletSpeed", bulletSpeed);
    fields.Add("widthLaser", widthLaser);
    fields.Add("durationlaser", durationlaser);
    fields.Add("deltaTimeHit", deltaTimeHit);
    fields.Add("timeWarn", timeWarn);
    fields.Add("flyTimeMax", flyTimeMax);
    fields.Add("flyTimeMin", flyTimeMin);
    fields.Add("damaPercent", damaPercent);
    fields.Add("delayFind", delayFind);
    fields.Add("findTime", findTime);
    fields.Add("distanceStopFind", distanceStopFind);
    fields.Add("stepSpeedSlowFast", stepSpeedSlowFast);
    fields.Add("faster", faster);
    fields.Add("backAndFaster", backAndFaster);
    fields.Add("delayBeforeFaster", delayBeforeFaster);
    fields.Add("findTargetSlowFast", findTargetSlowFast);
    fields.Add("deltaEuler", deltaEuler);
    fields.Add("deltaEulerMultiply", deltaEulerMultiply);
    fields.Add("rotateSpeed", rotateSpeed);
    fields.Add("rangeZiczac", rangeZiczac);
}

int BulletSpawnerData::BulletTemplateId() const {
    const int count = Count(DataManager::Instance().listsBullet.bulletLists);
    // With 12 bullets, 11 stays 11, while 12 and -1 both become 0. An empty list gives 0 as well,
    // so the result alone does not prove that there is a template.
    return bulletPrefabID >= 0 && bulletPrefabID < count ? bulletPrefabID : 0;
}

}  // namespace qm
