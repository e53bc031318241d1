/*
 * Fills the mission rows each time the panel is enabled, from the level and difficulty held in the
 * preferences, so both must be stored before it opens. Hiding switches off the rows rather than
 * the panel itself.
 */
#include "shell/level/mission_panel_controller.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace qm {

QM_REGISTER(MissionPanelController);

void MissionPanelController::Describe(Fields& fields) {
    fields.Require("descriptions", descriptions);
    fields.Require("checkmarks", checkmarks);
    fields.Operation("OnHide", &MissionPanelController::OnHide);
}

void MissionPanelController::OnEnable() {
    // Counts from 0, as LevelPanel::Start stores it.
    const int level = PlayerPrefsManager::selectedLevel();
    const int difficulty = PlayerPrefsManager::selectedLevelDifficulty();
    const StageDiff& stage = DataManager::Instance().CampaignLevel(level)->diffs.at(difficulty);
    const auto flags = PlayerPrefsManager::LevelRecord(level).GetSelectedLevelPassedData(difficulty);
    // OnHide may have left the rows switched off, so they are switched on again here.
    SetRowsShown(true);
    for (int i = 0; i < kMissionsPerDifficulty; ++i) {
        descriptions[i]->SetText(stage.mission.at(i).Description());
        if (flags[i] == 1) checkmarks[i]->SetOn(true);
    }
}

void MissionPanelController::SetRowsShown(bool shown) {
    for (const Ref<Text> text : descriptions) text->node->SetActive(shown);
    for (const Ref<Toggle> mark : checkmarks) mark->node->SetActive(shown);
}

}  // namespace qm
