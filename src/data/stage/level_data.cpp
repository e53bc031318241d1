/*
 * Registers the mission and level assets, ties their members to field names, and writes the line
 * of text, with colour tags, that states each mission's goal.
 */
#include "data/stage/level_data.h"

#include "data/stage/level_enviroment.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace qm {

QM_REGISTER(KilledMission);
QM_REGISTER(PercentKilledMission);
QM_REGISTER(SurvivalMission);
QM_REGISTER(TargetMission);
QM_REGISTER(TimeMission);
QM_REGISTER(LevelData);
QM_REGISTER(SpecialLevelData);

std::string KilledMission::Description() const {
    return Format("Destroy <color=yellow>{0}</color> enemies", killedTotal);
}

std::string PercentKilledMission::Description() const {
    // The member is a fraction and the text a percentage: 0.5 is shown as 50.
    return Format("Destroy <color=yellow>{0}%</color> enemies", percentKilled * 100);
}

std::string SurvivalMission::Description() const {
    // Without a share of health to keep, passing the stage is the whole goal, and the text must
    // not ask for 0%.
    if (percentHP <= 0) return "Pass stage";
    return Format("Survive with <color=yellow>{0}%</color> health point", percentHP * 100);
}

void TargetMission::Describe(Fields& fields) {
    fields.Add("targetSpawner", targetSpawner);
}

std::string TargetMission::Description() const {
    return "Beat the <color=yellow>BOSS</color>";
}

std::string TimeMission::Description() const {
    return Format("Survive in <color=red>{0}</color> seconds", time);
}

void OrderedEnemySpawner::Describe(Fields& fields) {
    fields.Add("spawner", spawner);
    fields.Add("delay", delay);
}

void LevelData::Describe(Fields& fields) {
    fields.Add("levelEnviroment", levelEnviroment);
    fields.Add("spawners", spawners);
    fields.Add("missions", missions);
    fields.Add("starRequired", starRequired);
    fields.Add("winGifts", winGifts);
}

void SpecialLevelData::Describe(Fields& fields) {
    // The inherited fields are added by the base class; without this call a special level would
    // load just its unlockLevel.
    LevelData::Describe(fields);
    fields.Add("unlockLevel", unlockLevel);
}

}  // namespace qm
