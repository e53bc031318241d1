/*
 * Links the team form to the wave library. The save operations read the template plane, the
 * formation, the member count and the parameter texts, and hand an entry to the generator;
 * UpdateTeamData goes the other way and fills the form from the current entry. A count, coin or
 * plane that does not read ends a save before it reaches the library. The two operations that use
 * GetTeamInfoSnapshot first keep the template plane with Save.
 */
#include "tools/editor/teams/team_edit_panel.h"

#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/editor/generator/auto_generate_stage.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/planes/airplane_edit_panel.h"
#include "tools/editor/teams/team_concept.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {
namespace {

namespace Numbers = EditorNumbers;

// The captions of the parameter fields, by formation; Arc and Chaos keep whatever was shown.
const std::vector<std::vector<const char*>> kParameterNames{
    {"col(i)", "deltaTime(f)", "deltaX(f)", "deltaY(f)"},
    {"k(f)", "radius(f)", "alpha(d)"},
    {"radius(f)", "alpha(d)", "deltaA(d)"},
};
// Both tables are indexed by team type, and each row here must be as long as its row in
// kParameterNames, since SelectTeamType walks the two with the length of that one.
const std::vector<std::vector<const char*>> kParameterCaptions{
    {"col(i)", "deltaT(f)", "deltaX(f)", "deltaY(f)"},
    {"k(f)", "radius(f)", "alpha(d)"},
    {"radius(f)", "alpha(d)", "deltaA(d)"},
};

}  // namespace

QM_REGISTER(TeamEditPanel);

void TeamEditPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("Plane", Plane);
    fields.Require("TeamTypeDropdown", TeamTypeDropdown);
    fields.Require("CountEnemyInput", CountEnemyInput);
    fields.Require("extraParams", extraParams);
    fields.Require("extraParamCaptions", extraParamCaptions);
    fields.Require("generator", generator);
    fields.Operation("SelectTeamType", &TeamEditPanel::SelectTeamType);
    fields.Operation("UpdateTeamData", &TeamEditPanel::UpdateTeamData);
    fields.Operation("ReplaceTeamToJson", &TeamEditPanel::ReplaceTeamToJson);
    fields.Operation("SaveTeamAsNewToJson", &TeamEditPanel::SaveTeamAsNewToJson);
    fields.Operation("SaveTeamToJson", &TeamEditPanel::SaveTeamToJson);
}

void TeamEditPanel::OnCreate() {
    EditorPanel::OnCreate();
    std::vector<std::string> kinds;
    // Options are added in the order of the type numbers, so the dropdown's value can be used as
    // the team type without a lookup.
    for (int kind = 0; kind <= static_cast<int>(TeamType::TEAM_CHAOS); ++kind) kinds.push_back(getTeamTypeName(kind));
    TeamTypeDropdown->SetOptions(std::move(kinds));
    CountEnemyInput->SetTextWithoutNotify("6");
    // A Table to start from: 6 members in 3 columns make 2 to a column, starting 0.5 apart.
    // SelectTeamType(0) below puts the matching captions on these texts.
    const std::vector<std::string> table{"3", "0.5", "0.3", "0"};
    for (int i = 0; i < Count(table); ++i) extraParams.at(i)->SetTextWithoutNotify(table[i]);
    SelectTeamType(0);
}

StageEnemy TeamEditPanel::EditingInfo() const {
    return Plane->slot;
}

std::optional<StageEnemy> TeamEditPanel::GetAirplaneInfoSnapshot() const {
    return Plane->GetAirplaneInfoSnapshot();
}

bool TeamEditPanel::Save() {
    return Plane->Save();
}

// ---- Formations

void TeamEditPanel::SelectTeamType(int kind) {
    if (kind < 0 || kind >= Count(kParameterNames)) return;
    for (int i = 0; i < Count(kParameterNames[kind]); ++i) {
        extraParams.at(i)->placeholder->SetText(kParameterNames[kind][i]);
        extraParamCaptions.at(i)->SetText(kParameterCaptions[kind][i]);
    }
    // A field that the formation does not read would show a caption of another formation, or none: it waits
    // out of sight, with its text, for a formation that reads it.
    for (int i = 0; i < Count(extraParams); ++i) {
        // Runs over every field, so one hidden by a short formation returns with a longer one:
        // Arrow has three names and shows fields 0 to 2, while Table brings back field 3.
        extraParamCaptions.at(i)->node->Parent()->SetActive(i < Count(kParameterNames[kind]));
    }
}

void TeamEditPanel::UpdateTeamData() {
    const WaveDataSaveItem* entry = generator->GetCurrentTeamItem();
    if (!entry) return;
    // The view comes first because it sets the dropdown that the next line reads. It does so
    // without notifying, so the captions have to be updated by hand.
    UpdateView(*entry);
    SelectTeamType(TeamTypeDropdown->value());
}

void TeamEditPanel::UpdateView(const WaveDataSaveItem& entry) {
    if (entry.waveData->planes.empty()) return;
    // The first plane stands for the whole team and becomes the template; the others only add to
    // the count.
    Plane->ShowPlane(entry.waveData->planes.at(0));
    Numbers::Put(*CountEnemyInput, Count(entry.waveData->planes));
    TeamTypeDropdown->SetValueWithoutNotify(entry.teamType);
    for (int i = 0; i < std::min(Count(entry.extraParams), kParameterFields); ++i) {
        extraParams.at(i)->SetTextWithoutNotify(entry.extraParams[i]);
    }
}

std::vector<std::string> TeamEditPanel::Parameters() const {
    std::vector<std::string> texts;
    // Hidden fields are collected too, which keeps each text at its own index. A formation reads
    // only the leading ones it needs.
    for (const Ref<InputField> field : extraParams) texts.push_back(field->text());
    return texts;
}

std::optional<int> TeamEditPanel::MemberCount() const {
    const std::optional<int> count = Numbers::ReadInt(CountEnemyInput->text());
    // Tests whether a number was read, not whether it is zero. "250" gives nothing, "200" passes,
    // and "-3" becomes a team of 0.
    if (!count || *count > kMostMembers) return std::nullopt;
    return std::max(*count, 0);
}

std::optional<WaveDataSaveItem> TeamEditPanel::GetTeamInfoSnapshot() const {
    const std::optional<int> count = MemberCount();
    if (!count) return std::nullopt;
    const std::optional<StageEnemy> plane = GetAirplaneInfoSnapshot();
    if (!plane) return std::nullopt;
    return generator->CreateStageTeam(*plane, TeamTypeDropdown->value(), *count, Parameters());
}

void TeamEditPanel::ReplaceTeamToJson() {
    // The entry is tested before Save, so without a current entry the template's slot is not
    // touched either.
    if (!generator->GetCurrentTeamItem() || !Save()) return;
    if (const std::optional<WaveDataSaveItem> entry = GetTeamInfoSnapshot()) generator->SaveTeamToJson(*entry);
}

void TeamEditPanel::SaveTeamAsNewToJson() {
    if (!Save()) return;
    if (const std::optional<WaveDataSaveItem> entry = GetTeamInfoSnapshot()) generator->AddWaveToJson(*entry);
}

void TeamEditPanel::SaveTeamToJson() {
    // Unlike the two operations above, this one builds the team from the id, path and coins alone:
    // the base offset and start time stay zero, and the template is not saved to its slot.
    if (!generator->GetCurrentTeamItem() || Plane->SelectedId() < 0) return;
    const std::optional<int> count = MemberCount();
    const std::optional<int> coins = Numbers::ReadInt(Plane->NumberField("Coin")->text());
    if (!count || !coins) return;
    const TeamConcept team(Plane->SelectedId(), *count, Plane->SelectedPath(), *coins,
                           TeamTypeDropdown->value(), Parameters());
    // The constructor has already calculated the formation, so parameters that did not read are
    // known here, before the entry is replaced.
    if (!team.valid()) return;
    generator->SaveTeamToJson(generator->CreateStageTeam(team));
}

}  // namespace qm
