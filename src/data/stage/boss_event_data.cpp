/*
 * Adds a seasonal event's own fields to those of an ordinary stage wave, and can fill the ordinary
 * part from another wave.
 */
#include "data/stage/boss_event_data.h"

namespace qm {

QM_REGISTER(BossEventData);

void EventEnemyStat::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("damThreshold", damThreshold);
    fields.Add("timeHit", timeHit);
    fields.Add("liveTime", liveTime);
    fields.Add("baubleCanGet", baubleCanGet);
}

void BossEventWave::Describe(Fields& fields) {
    StageWave::Describe(fields);
    fields.Add("enemyStat", enemyStat);
    fields.Add("bossShowRate", bossShowRate);
    fields.Add("stageMustShow", stageMustShow);
    fields.Add("maxBossPerDay", maxBossPerDay);
    fields.Add("startRandTime", startRandTime);
    fields.Add("endRandTime", endRandTime);
    fields.Add("stageEnabled", stageEnabled);
}

void BossEventWave::CloneFromStageWave(const StageWave& stageWave) {
    // Naming the base operator assigns the StageWave part alone. Assigning from a deep clone keeps
    // later edits to either wave from reaching the other.
    StageWave::operator=(*stageWave.DeepClone());
}

void BossEventData::Describe(Fields& fields) {
    // The pointer is dereferenced, so bossEventWave must hold a wave before this runs; its default
    // initializer provides one.
    fields.Require("bossEventWave", *bossEventWave);
}

}  // namespace qm
