/*
 * Binds the fields of a wave and its enemies to their names, and copies waves so that the copy's
 * lists can be edited alone.
 */
#include "data/stage/stage_wave.h"

#include "core/util/ranges.h"
#include "data/data_manager.h"

namespace qm {

void BossGunData::Describe(Fields& fields) {
    fields.Add("hpLevelData", hpLevelData);
}

void StageEnemy::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("SetIndex", SetIndex);
    fields.Require("path", path);
    fields.Add("offset", offset);
    fields.Add("time", time);
    fields.Add("coin", coin);
    fields.Add("item", item);
    fields.Add("layer", layer);
    fields.Add("bulletSpawnerDatas", bulletSpawnerDatas);
    fields.Add("bossGunData", bossGunData);
}

int StageEnemy::TemplateId() const {
    // With 10 names, ids 0 to 9 stand, while -1 and 10 both give 0.
    return ID >= 0 && ID < Count(DataManager::Instance().enemyNames) ? ID : 0;
}

StageEnemy StageEnemy::DeepClone() const {
    StageEnemy clone = *this;
    clone.bulletSpawnerDatas = bulletSpawnerDatas.Clone();
    clone.bossGunData = bossGunData.Clone();
    return clone;
}

void StageWave::Describe(Fields& fields) {
    fields.Add("planes", planes);
    fields.Add("lasers", lasers);
    fields.Add("time", time);
    fields.Add("warn", warn);
    fields.Add("stopMap", stopMap);
    fields.Add("checkKillAll", checkKillAll);
}

std::shared_ptr<StageWave> StageWave::DeepClone() const {
    auto clone = std::make_shared<StageWave>(*this);
    clone->planes = planes.Clone();
    // The cloned list holds plain copies of the enemies, which still share their spawner and gun
    // lists with the source wave, so each is replaced by a deep copy.
    for (StageEnemy& plane : clone->planes) plane = plane.DeepClone();
    clone->lasers = lasers.Clone();
    return clone;
}

}  // namespace qm
