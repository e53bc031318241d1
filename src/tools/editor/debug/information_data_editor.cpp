/*
 * Binds the content of the plane sheets to field names, from the asset down to the pictures and
 * skills of each tier. The asset and ChartText are registered as types of their own; the three
 * structs only describe their members as parts of the asset.
 */
#include "tools/editor/debug/information_data_editor.h"

namespace qm {

QM_REGISTER(InformationDataEditor);
QM_REGISTER(ChartText);

void InfoPlaneBasic::Describe(Fields& fields) {
    fields.Add("attackPoint", attackPoint);
    fields.Add("healthPoint", healthPoint);
    fields.Add("capacityPoint", capacityPoint);
    fields.Add("attackSpeed", attackSpeed);
    fields.Add("bulletCount", bulletCount);
}

void InfoDataPlane::Describe(Fields& fields) {
    fields.Require("player", player);
    fields.Require("thumbPilot", thumbPilot);
    fields.Require("thumbPlaneArray", thumbPlaneArray);
}

void DataSkill::Describe(Fields& fields) {
    fields.Require("dataskillArray", dataskillArray);
}

void InformationDataEditor::Describe(Fields& fields) {
    fields.Require("paramertetBasic", paramertetBasic);
    fields.Require("iconTierArray", iconTierArray);
    fields.Require("playerInfoArray", playerInfoArray);
    fields.Require("colorArray", colorArray);
    fields.Require("skillArray", skillArray);
}

}  // namespace qm
