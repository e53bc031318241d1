/*
 * Registers the three library assets and names the fields of each asset and its items. An asset
 * describes just its list, and each item describes itself, with its name required.
 */
#include "tools/editor/hub/editor_libraries.h"

namespace qm {

QM_REGISTER(WaveDataSave);
QM_REGISTER(EnemyDataSave);
QM_REGISTER(SpawnerDataSave);

void WaveDataSaveItem::Describe(Fields& fields) {
    fields.Require("name", name);
    fields.Add("baseOffset", baseOffset);
    fields.Add("baseStartTime", baseStartTime);
    fields.Add("teamType", teamType);
    fields.Add("extraParams", extraParams);
    fields.Require("waveData", waveData);
}

void WaveDataSave::Describe(Fields& fields) {
    fields.Add("waveDataSaveItems", waveDataSaveItems);
}

void EnemyDataSaveItem::Describe(Fields& fields) {
    fields.Require("name", name);
    fields.Require("stageEnemyData", stageEnemyData);
}

void EnemyDataSave::Describe(Fields& fields) {
    fields.Add("enemyDataSaveItems", enemyDataSaveItems);
}

void SpawnerDataSaveItem::Describe(Fields& fields) {
    fields.Require("name", name);
    // Added where an enemy item requires its data, because a spawner preset may hold none.
    fields.Add("spawnerData", spawnerData);
}

void SpawnerDataSave::Describe(Fields& fields) {
    fields.Add("spawnerDataSaveItems", spawnerDataSaveItems);
}

}  // namespace qm
