/*
 * Builds wave library entries from enemy teams, random or given, and edits the library that the
 * scene holds. What CreateStageTeam makes goes in through AddWaveToJson or GenTeamToJson, or is
 * taken over by the selected entry in SaveTeamToJson; AddTeamToWave copies an entry's planes into
 * the stage. The dropdown's value serves as the index into the library, so each change ends in
 * Stored, which saves and selects again.
 */
#include "tools/editor/generator/auto_generate_stage.h"

#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/ui/dropdown.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/teams/team_concept.h"

namespace qm {

QM_REGISTER(AutoGenerateStage);

void AutoGenerateStage::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("SavedWaveDropdown", SavedWaveDropdown);
    fields.Operation("GenTeamToJson", &AutoGenerateStage::GenTeamToJson);
    fields.Operation("DeleteWaveFromJson", &AutoGenerateStage::DeleteWaveFromJson);
    fields.Operation("AddTeamToWave", &AutoGenerateStage::AddTeamToWave);
}

void AutoGenerateStage::OnCreate() {
    EditorPanel::OnCreate();
    // One below the number of entries: with 5 in the library the next generated name ends in
    // _id_4.
    waveID = Count(Library()) - 1;
}

std::vector<WaveDataSaveItem>& AutoGenerateStage::Library() const {
    return Scene->WaveDataSave->waveDataSaveItems;
}

WaveDataSaveItem AutoGenerateStage::CreateStageTeam(const TeamConcept& team) {
    WaveDataSaveItem entry;
    entry.name = Format("T_e{0}{1}_{2}{3}_id_{4}", team.enemyID, team.path, team.getTeamTypeName(), team.enemyCount,
                        waveID);
    entry.baseOffset = team.baseOffset;
    entry.baseStartTime = team.baseStartTime;
    entry.teamType = team.teamType;
    entry.extraParams = team.extraParams;
    // offset and startTime need an element for each of the enemyCount members, as at() throws past
    // the end. Each member is a clone, so setting its place and time leaves the team's own enemy
    // as it was.
    for (int i = 0; i < team.enemyCount; ++i) {
        StageEnemy member = team.enemy.DeepClone();
        member.offset = team.offset.at(static_cast<size_t>(i));
        member.time = team.startTime.at(static_cast<size_t>(i));
        entry.waveData->planes.push_back(member);
    }
    Log::Error("{}", entry.name);
    return entry;
}

std::optional<WaveDataSaveItem> AutoGenerateStage::CreateStageTeam(const StageEnemy& enemy, int teamType,
                                                                   int enemyCount,
                                                                   const std::vector<std::string>& extraParams) {
    const TeamConcept team(enemy, teamType, std::max(enemyCount, 0), extraParams);
    if (!team.valid()) return std::nullopt;
    return CreateStageTeam(team);
}

// The selection is set after the refresh and without a notification, so that storing does not set
// off the dropdown's change handler.
void AutoGenerateStage::Stored(int select) {
    Scene->SaveWaveData();
    Scene->Refresh();
    SavedWaveDropdown->SetValueWithoutNotify(select);
    Scene->RedrawAll();
}

void AutoGenerateStage::AddWaveToJson(const WaveDataSaveItem& entry) {
    Library().push_back(entry);
    Stored(Count(Library()) - 1);
}

void AutoGenerateStage::SaveTeamToJson(const WaveDataSaveItem& entry) {
    const int selected = SavedWaveDropdown->value();
    if (selected < 0 || selected >= Count(Library())) return;
    Library()[selected].name = entry.name;
    // A clone, so that later edits through entry's waveData do not reach the stored wave.
    Library()[selected].waveData = entry.waveData->DeepClone();
    Stored(selected);
}

void AutoGenerateStage::GenTeamToJson() {
    // Each team draws from a generator of its own, so there is nothing to wait for between them.
    std::vector<WaveDataSaveItem> items = Library();
    for (int i = 0; i < kTeamsAtOnce; ++i) {
        TeamConcept team;
        team.RandomTeam();
        items.push_back(CreateStageTeam(team));
        // CreateStageTeam puts waveID in the name, so it has to grow between two teams.
        ++waveID;
    }
    Library() = std::move(items);
    Stored(SavedWaveDropdown->value());
}

void AutoGenerateStage::DeleteWaveFromJson() {
    std::vector<WaveDataSaveItem>& items = Library();
    const int selected = SavedWaveDropdown->value();
    if (selected < 0 || selected >= Count(items)) return;
    items.erase(items.begin() + selected);
    --waveID;
    // The selection stays at the same index, now the next entry, or steps back at the end:
    // removing index 4 of 5 entries selects 3.
    Stored(std::min(selected, Count(items) - 1));
}

void AutoGenerateStage::AddTeamToWave() {
    const std::vector<WaveDataSaveItem>& items = Library();
    const int selected = SavedWaveDropdown->value();
    if (selected < 0 || selected >= Count(items)) return;
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    if (!diff || diff->waves.empty()) return;
    StageWave& wave = *diff->waves.items().back();
    // The entry keeps the later times, so the same team added again comes later still.
    for (StageEnemy& plane : items[selected].waveData->planes) {
        // A plane at time 3 goes in at 23 the first time and at 43 the second.
        plane.time += kLaterInWave;
        wave.planes.push_back(plane.DeepClone());
    }
    Stored(selected);
}

const WaveDataSaveItem* AutoGenerateStage::GetCurrentTeamItem() const {
    const int selected = SavedWaveDropdown->value();
    return selected >= 0 && selected < Count(Library()) ? &Library()[selected] : nullptr;
}

}  // namespace qm
