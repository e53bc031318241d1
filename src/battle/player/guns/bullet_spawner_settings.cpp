// The part of BulletSpawner that reads and writes its settings: from content, and from and to stage records.

#include "battle/enemies/waves/dda_controller.h"
#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_kinds.h"
#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/units/airplane.h"
#include "data/data_manager.h"
#include "engine/animation/animator.h"

namespace qm {

namespace {

// The settings that a gun shares with a record, apart from the bullet, `InUse` and those of the movements.
void ForEachGunSetting(auto& gun, auto& record, auto visit) {
    // Each line ties a gun's field to its counterpart in the record, under the key that Describe
    // registers. One line therefore serves loading, copying and saving alike, and a setting left
    // out here is missed by all three.
    visit("concurrentBullet", gun.concurrentBullet, record.concurrentBullet);
    visit("bulletHP", gun.bulletHP, record.bulletHP);
    visit("bulletSpeed", gun.bulletSpeed, record.bulletSpeed);
    visit("bulletLevel", gun.bulletLevel, record.bulletLevel);
    visit("typeMove", gun.typeMove, record.typeMove);
    visit("delay", gun.delay, record.delay);
    // The two sides name this pair differently: the gun's fire speeds are the record's delta
    // times, both being pauses and not rates.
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
}

// The settings of the movement of one type; a record's count only when it names that type.
void ForEachMoverSetting(BulletMoveType type, auto& gun, auto& record, auto visit) {
    // Types without a case visit nothing, so a record naming one of them changes no movement
    // setting.
    switch (type) {
        case BulletMoveType::FindTarget:
            visit("delayFind", gun.delayFind, record.delayFind);
            visit("findTime", gun.findTime, record.findTime);
            visit("distanceStopFind", gun.distanceStopFind, record.distanceStopFind);
            break;
        case BulletMoveType::SlowFastForward:
            visit("stepSpeedSlowFast", gun.stepSpeedSlowFast, record.stepSpeedSlowFast);
            visit("faster", gun.faster, record.faster);
            visit("backAndFaster", gun.backAndFaster, record.backAndFaster);
            visit("delayBeforeFaster", gun.delayBeforeFaster, record.delayBeforeFaster);
            visit("findTargetSlowFast", gun.findTargetSlowFast, record.findTargetSlowFast);
            break;
        case BulletMoveType::Boomerang:
            visit("deltaEuler", gun.deltaEuler, record.deltaEuler);
            visit("deltaEulerMultiply", gun.deltaEulerMultiply, record.deltaEulerMultiply);
            visit("rotateSpeed", gun.rotateSpeed, record.rotateSpeed);
            break;
        case BulletMoveType::Ziczac: visit("rangeZiczac", gun.rangeZiczac, record.rangeZiczac); break;
        default: break;
    }
}

// A type given a case above belongs in this list too. Without it UpdateData would still apply its
// settings, since it passes the type directly, but Describe, Snapshot and the resets would skip
// them.
constexpr BulletMoveType kMoversWithSettings[] = {BulletMoveType::FindTarget, BulletMoveType::SlowFastForward,
                                                  BulletMoveType::Boomerang, BulletMoveType::Ziczac};

void ForEachSetting(auto& gun, auto& record, auto visit) {
    // Goes through all the listed movements whatever typeMove says, so a snapshot also keeps the
    // settings of movements not in use.
    ForEachGunSetting(gun, record, visit);
    for (const BulletMoveType type : kMoversWithSettings) ForEachMoverSetting(type, gun, record, visit);
}

// Takes the gun's side by reference and the record's by value, so data flows only from record to
// gun.
constexpr auto kCopy = [](std::string_view, auto& setting, auto recorded) { setting = recorded; };

void CopySettings(BulletSpawner& gun, const BulletSpawnerData& record) {
    ForEachSetting(gun, record, kCopy);
}

// A stage's record sets up the beam or the shell that it names for whoever fires it next: the template itself
// changes. Answers whether the bullet is a beam.
bool SetUpTemplate(Ref<Bullet> bullet, const BulletSpawnerData& record) {
    if (const Ref<LaserBullet> laser = bullet.As<LaserBullet>()) {
        laser->width = record.widthLaser;
        laser->duration = record.durationlaser;
        // SetUpKind rewrites width, duration, warning and speed at each shot but not this
        // interval, so the template is where the record's deltaTimeHit takes effect.
        laser->hitDelta = record.deltaTimeHit;
        laser->moveType = BulletMoveType::None;
        laser->warn = record.timeWarn;
        laser->bulletSpeedBomp = record.bulletSpeed;
        return true;
    }
    if (const Ref<PreBullet> shell = bullet.As<PreBullet>()) {
        shell->flyTimeMax = record.flyTimeMax;
        shell->flyTimeMin = record.flyTimeMin;
        shell->damaPercent = record.damaPercent;
    }
    return false;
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
    // The visitor walks a gun and a record together, so a blank record fills the second place; its
    // values are ignored.
    const BulletSpawnerData unused;
    ForEachSetting(*this, unused,
                   [&](std::string_view name, auto& setting, auto) { fields.Add(name, setting); });
}

void BulletSpawner::UpdateData(const BulletSpawnerData& data, int wave, int enemyIndex,
                               const DDAData* dDAData) {
    // Has to come before the first write below, or the stage's values would be kept as the
    // template's.
    KeepDefaults();
    waveIndex = wave;
    const Ref<Node> prefab = DataManager::Instance().getBulletById(data.BulletTemplateId());
    // An identifier that finds no bullet leaves the prefab empty. The gun then still runs its
    // cycle, but BulletAtIndex returns nothing.
    bulletPrefab = prefab ? prefab->Get<Bullet>() : nullptr;
    ForEachGunSetting(*this, data, kCopy);
    // A beam takes no movement's settings, and other bullets only those of the movement named.
    if (!SetUpTemplate(bulletPrefab, data)) ForEachMoverSetting(data.typeMove, *this, data, kCopy);

    // The adjustment follows the plain copy, which would otherwise overwrite it. It starts from
    // the record's numbers and not the gun's, so applying the same data twice does not compound.
    if (const DDAWaveInfo* rule = DDAController::AdjustmentFor(wave, enemyIndex, dDAData)) {
        // The percentages are fractions added to one: 0.5 turns four volleys into six and a speed
        // of 5 into 7.5. The fan's size is replaced outright, not scaled.
        concurrentBullet = ToInt((rule->concurrentBulletPercent + 1) * data.concurrentBullet);
        bulletSpeed = data.bulletSpeed * (rule->speedBulletPercent + 1);
        bulletLevel = rule->bulletLevel;
    }
    // Comes last because a change to true fires at once and needs the settings complete. When the
    // value is unchanged nothing restarts, and a cycle already running picks up the new settings
    // as it next reads them.
    SetInUse(data.InUse);
}

void BulletSpawner::ResetBulletSpawner(const BulletSpawnerData& dataCached) {
    KeepDefaults();
    // Unlike UpdateData, this copies the settings of all the listed movements, whichever one the
    // record names.
    CopySettings(*this, dataCached);
    SetInUse(dataCached.InUse);
}

void BulletSpawner::ResetDataDefault() {
    // Guarantees that the optional dereferenced below holds a value, even if nothing has been kept
    // before.
    KeepDefaults();
    // The bullet is restored separately because a snapshot does not carry it, and before the
    // reset, which may start firing.
    bulletPrefab = bulletPrefabCached;
    ResetBulletSpawner(*dataCachedDefault);
}

std::optional<BulletSpawnerData> BulletSpawner::SaveDataBulletSpawner() const {
    if (!bulletPrefab) return std::nullopt;
    // The lookup goes by the name of the template's node, so that name has to match the database's
    // list.
    const int* id = DataManager::Instance().InitDictionaryBullets().Find(bulletPrefab->node->name);
    if (id == nullptr) return std::nullopt;
    BulletSpawnerData record = Snapshot();
    record.bulletPrefabID = *id;
    return record;
}

BulletSpawnerData BulletSpawner::Snapshot() const {
    BulletSpawnerData record;
    // The reverse of kCopy: here the record's side is the reference and the gun is only read. The
    // bullet's identifier is left for the caller to fill in.
    ForEachSetting(*this, record, [](std::string_view, auto setting, auto& recorded) { recorded = setting; });
    record.InUse = inUse;
    return record;
}

// A gun that starts switched off may be given settings before its creation hook has run.
void BulletSpawner::KeepDefaults() {
    // Only the first call keeps anything. When UpdateData runs before OnCreate, the later call
    // finds the defaults kept and does not replace them with the stage's values.
    if (dataCachedDefault) return;
    dataCachedDefault = Snapshot();
    bulletPrefabCached = bulletPrefab;
}

}  // namespace qm
