// The part of BulletSpawner that reads and writes its settings: from content, and from and to stage records.

#include "battle/enemies/waves/dda_controller.h"
#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/units/airplane.h"
#include "data/data_manager.h"
#include "engine/animation/animator.h"

namespace qm {

namespace {

// The settings that a gun shares with a record, apart from the bullet and `InUse`.
void ForEachSetting(auto& gun, auto& record, auto visit) {
    visit("concurrentBullet", gun.concurrentBullet, record.concurrentBullet);
    visit("bulletHP", gun.bulletHP, record.bulletHP);
    visit("bulletSpeed", gun.bulletSpeed, record.bulletSpeed);
    visit("bulletLevel", gun.bulletLevel, record.bulletLevel);
    visit("typeMove", gun.typeMove, record.typeMove);
    visit("delay", gun.delay, record.delay);
    visit("fireMaxSpeed", gun.fireMaxSpeed, record.fireMaxDeltaTime);
    visit("fireMinSpeed", gun.fireMinSpeed, record.fireMinDeltaTime);
    visit("bulletDeltaEuler", gun.bulletDeltaEuler, record.bulletDeltaEuler);
    visit("concurrentBulletDelta", gun.concurrentBulletDelta, record.concurrentBulletDelta);
    visit("concurrentBulletDeltaEuler", gun.concurrentBulletDeltaEuler, record.concurrentBulletDeltaEuler);
    visit("distanceFromCenter", gun.distanceFromCenter, record.distanceFromCenter);
    visit("distanceXFromCenter", gun.distanceXFromCenter, record.distanceXfromCenter);
    visit("findTarget", gun.findTarget, record.findTarget);
    visit("forceDirection", gun.forceDirection, record.forceDirection);
    visit("addRotateEul", gun.addRotateEul, record.addRotateEul);
    visit("yoyoStype", gun.yoyoStype, record.yoyoStype);
    visit("bulletRandom", gun.bulletRandom, record.bulletRandom);
    visit("bulletMaxSpeed", gun.bulletMaxSpeed, record.bulletMaxSpeed);
    visit("bulletMinSpeed", gun.bulletMinSpeed, record.bulletMinSpeed);
    visit("rotationZDelta", gun.rotationZDelta, record.rotationZDelta);
    visit("bulletDamageLevel", gun.bulletDamageLevel, record.bulletDamaLevel);
    visit("canHit", gun.canHit, record.canHit);
    visit("stickToGun", gun.stickToGun, record.stickToGun);
    visit("destroyOnhit", gun.destroyOnhit, record.destroyOnhit);
    visit("widthLaser", gun.widthLaser, record.widthLaser);
    visit("laserDuration", gun.laserDuration, record.durationlaser);
    visit("deltaTimeHit", gun.deltaTimeHit, record.deltaTimeHit);
    visit("timeWarn", gun.timeWarn, record.timeWarn);
    visit("flyTimeMax", gun.flyTimeMax, record.flyTimeMax);
    visit("flyTimeMin", gun.flyTimeMin, record.flyTimeMin);
    visit("damaPercent", gun.damaPercent, record.damaPercent);
    visit("delayFind", gun.delayFind, record.delayFind);
    visit("findTime", gun.findTime, record.findTime);
    visit("distanceStopFind", gun.distanceStopFind, record.distanceStopFind);
    visit("stepSpeedSlowFast", gun.stepSpeedSlowFast, record.stepSpeedSlowFast);
    visit("faster", gun.faster, record.faster);
    visit("backAndFaster", gun.backAndFaster, record.backAndFaster);
    visit("delayBeforeFaster", gun.delayBeforeFaster, record.delayBeforeFaster);
    visit("findTargetSlowFast", gun.findTargetSlowFast, record.findTargetSlowFast);
    visit("deltaEuler", gun.deltaEuler, record.deltaEuler);
    visit("deltaEulerMultiply", gun.deltaEulerMultiply, record.deltaEulerMultiply);
    visit("rotateSpeed", gun.rotateSpeed, record.rotateSpeed);
    visit("rangeZiczac", gun.rangeZiczac, record.rangeZiczac);
}

void CopySettings(BulletSpawner& gun, const BulletSpawnerData& record) {
    ForEachSetting(gun, record, [](std::string_view, auto& setting, auto recorded) { setting = recorded; });
}

}  // namespace

void BulletSpawner::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Add("airplane", airplane);
    fields.Add("bulletPrefab", bulletPrefab);
    fields.Add("bulletBasic", bulletBasic);
    fields.Add("bulletSuper", bulletSuper);
    fields.Add("bulletDamage", bulletDamage);
    fields.Add("presentTime", presentTime);
    fields.Add("active", active);
    fields.Add("bulletPosition", bulletPosition);
    fields.Add("positionDelta", positionDelta);
    fields.Add("gunAnimator", gunAnimator);
    fields.Add("fireEff", fireEff);
    fields.Add("fireSound", fireSound);
    fields.Add("InUse", inUse);
    const BulletSpawnerData unused;
    ForEachSetting(*this, unused,
                   [&](std::string_view name, auto& setting, auto) { fields.Add(name, setting); });
}

void BulletSpawner::UpdateData(const BulletSpawnerData& data, int wave, int enemyIndex,
                               const DDAData* dDAData) {
    KeepDefaults();
    waveIndex = wave;
    const Ref<Node> prefab = DataManager::Instance().getBulletById(data.BulletTemplateId());
    bulletPrefab = prefab ? prefab->Get<Bullet>() : nullptr;
    CopySettings(*this, data);

    if (const DDAWaveInfo* rule = DDAController::AdjustmentFor(wave, enemyIndex, dDAData)) {
        concurrentBullet = ToInt((rule->concurrentBulletPercent + 1) * data.concurrentBullet);
        bulletSpeed = data.bulletSpeed * (rule->speedBulletPercent + 1);
        bulletLevel = rule->bulletLevel;
    }
    SetInUse(data.InUse);
}

void BulletSpawner::ResetBulletSpawner(const BulletSpawnerData& dataCached) {
    KeepDefaults();
    CopySettings(*this, dataCached);
    SetInUse(dataCached.InUse);
}

void BulletSpawner::ResetDataDefault() {
    KeepDefaults();
    bulletPrefab = bulletPrefabCached;
    ResetBulletSpawner(*dataCachedDefault);
}

std::optional<BulletSpawnerData> BulletSpawner::SaveDataBulletSpawner() const {
    if (!bulletPrefab) return std::nullopt;
    const int* id = DataManager::Instance().InitDictionaryBullets().Find(bulletPrefab->node->name);
    if (id == nullptr) return std::nullopt;
    BulletSpawnerData record = Snapshot();
    record.bulletPrefabID = *id;
    return record;
}

BulletSpawnerData BulletSpawner::Snapshot() const {
    BulletSpawnerData record;
    ForEachSetting(*this, record, [](std::string_view, auto setting, auto& recorded) { recorded = setting; });
    record.InUse = inUse;
    return record;
}

// A gun that starts switched off may be given settings before its creation hook has run.
void BulletSpawner::KeepDefaults() {
    if (dataCachedDefault) return;
    dataCachedDefault = Snapshot();
    bulletPrefabCached = bulletPrefab;
}

}  // namespace qm
