/*
 * Lists the enemies of the base stage in rows and edits the stat sets that the difficulty under
 * edit holds for each. A row keeps only an enemy id and a set index, where -1 stands for the base
 * set, and looks the record up again through CurrentSet for each read or write. Typed damage,
 * health and speed go straight into that shared record, while adding, deleting, levelling and
 * repairing sets go through stat_sets. The panel creates the rows in Load, which has to run before
 * ResetStatSetIndices can choose the set that each one shows.
 */
#include "tools/editor/enemies/enemy_panel.h"

#include <cmath>

#include "data/data_manager.h"
#include "data/stage/base_enemy_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/input_field.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "tools/editor/enemies/stat_set_rules.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

QM_REGISTER(EnemyItem);
QM_REGISTER(EnemyPanel);

// ---- A row

void EnemyItem::Describe(Fields& fields) {
    fields.Require("title", titleText);
    fields.Require("IDText", IDText);
    fields.Require("SetNameText", SetNameText);
    fields.Require("CalculatedATKText", CalculatedATKText);
    fields.Require("CalculatedHPText", CalculatedHPText);
    fields.Require("dama", dama);
    fields.Require("hp", hp);
    fields.Require("speed", speed);
    fields.Require("level", level);
    fields.Require("InfoGroup", InfoGroup);
    fields.Require("NextSetButton", NextSetButton);
    fields.Require("PreviousSetButton", PreviousSetButton);
    fields.Operation("AddSet", &EnemyItem::AddSet);
    fields.Operation("DeleteSet", &EnemyItem::DeleteSet);
    fields.Operation("NextSet", &EnemyItem::NextSet);
    fields.Operation("PreviousSet", &EnemyItem::PreviousSet);
    fields.Operation("ToggleInfo", &EnemyItem::ToggleInfo);
}

void EnemyItem::OnCreate() {
    dama->onEndEdit.Connect(this, [this](const std::string& text) { UpdateDamage(text); });
    hp->onEndEdit.Connect(this, [this](const std::string& text) { UpdateHP(text); });
    speed->onEndEdit.Connect(this, [this](const std::string& text) { UpdateSpeed(text); });
    level->onEndEdit.Connect(this, [this](const std::string& text) { UpdateLevel(text); });
}

// Needs `panel` set first, since it asks the scene for the current difficulty. The row starts on
// set 0 when the difficulty lists one for the id and otherwise keeps its index, -1 on a new row.
// Only the title is drawn here; the rest waits for UpdateView.
Ref<EnemyItem> EnemyItem::Bind(int id) {
    SourceID = id;
    const std::vector<std::string>& names = DataManager::Instance().enemyNames;
    // An id past the end of the name list is titled with its number: with 40 names, id 45 reads
    // "45".
    name = id < Count(names) ? names[id] : Format("{0}", id);
    titleText->SetText(name);
    if (stat_sets::CountOf(panel->Scene->CurrentDifficulty(), id) > 0) CurrentStatSetIndex = 0;
    return this;
}

// Looked up anew for each use, because the record behind an index changes when a set is deleted or
// another difficulty is chosen. Null without a difficulty or without a set at the index, so
// callers must test the result.
std::shared_ptr<EnemyStatSet> EnemyItem::CurrentSet() const {
    const std::optional<StageDiff> diff = panel->Scene->CurrentDifficultyOrNone();
    if (!diff) return nullptr;
    return stat_sets::SetAt(*diff, *panel->Scene->BaseEnemyPower, SourceID, CurrentStatSetIndex);
}

void EnemyItem::ShowSet(int index) {
    const std::optional<StageDiff> diff = panel->Scene->CurrentDifficultyOrNone();
    const int count = diff ? stat_sets::CountOf(*diff, SourceID) : 0;
    // With no sets both bounds are -1, which leaves only the base set. With two sets, NextSet on
    // index 1 asks for 2 and stays on 1.
    CurrentStatSetIndex = std::clamp(index, -1, count - 1);
    UpdateView();
}

void EnemyItem::UpdateView() {
    // Sets count from 1 on screen: index 0 reads as set 1.
    SetNameText->SetText(CurrentStatSetIndex == -1 ? Localize("editor_enemy_base_set")
                                                   : Format(Localize("editor_enemy_set"), CurrentStatSetIndex + 1));
    IDText->SetText(Format("#{0}", SourceID));
    const std::shared_ptr<EnemyStatSet> set = CurrentSet();
    // A missing set shows as 0, here and for damage and health, so no figures of an earlier set
    // stay in the row.
    Numbers::Put(*speed, set ? set->speed : 0.f);
    const std::optional<StageDiff> diff = panel->Scene->CurrentDifficultyOrNone();
    const int count = diff ? stat_sets::CountOf(*diff, SourceID) : 0;
    // The base set comes before set 0, so from -1 the next button leads to set 0, and on set 0 the
    // previous button leads back to the base set.
    NextSetButton->SetActive(count > 0 && CurrentStatSetIndex < count - 1);
    PreviousSetButton->SetActive(CurrentStatSetIndex > -1);
    UpdateCalculatedStats();
}

void EnemyItem::UpdateCalculatedStats() {
    const std::shared_ptr<EnemyStatSet> set = CurrentSet();
    const std::optional<StageDiff> diff = panel->Scene->CurrentDifficultyOrNone();
    const int damage = set ? set->dam : 0, health = set ? set->hp : 0;
    Numbers::Put(*dama, damage);
    Numbers::Put(*hp, health);
    // Without a difficulty both multipliers count as 1. The product is rounded down: damage 15 at
    // a multiplier of 1.5 gives 22.5 and shows 22.
    const float atk = diff ? diff->ATKMultiplier : 1, hpm = diff ? diff->HPMultiplier : 1;
    // A multiplier typed into the millions still shows a number, the largest there is.
    CalculatedATKText->SetText(Numbers::Show(FloorToInt(atk * static_cast<float>(damage))));
    CalculatedHPText->SetText(Numbers::Show(FloorToInt(hpm * static_cast<float>(health))));
}

void EnemyItem::UpdateCalculatedStats(const std::string& levelText) {
    // Set without notifying, so that text the panel puts here itself isn't handled as typed input.
    level->SetTextWithoutNotify(levelText);
    UpdateCalculatedStats();
}

void EnemyItem::UpdateDamage(const std::string& text) {
    const std::shared_ptr<EnemyStatSet> set = CurrentSet();
    const std::optional<int> value = Numbers::ReadInt(text);
    if (!set || !value) return;
    // The record is shared: on index -1 this changes the base table, and with it any set that
    // still is the base record.
    set->dam = *value;
    UpdateCalculatedStats();
}

void EnemyItem::UpdateHP(const std::string& text) {
    const std::shared_ptr<EnemyStatSet> set = CurrentSet();
    const std::optional<int> value = Numbers::ReadInt(text);
    if (!set || !value) return;
    set->hp = *value;
    UpdateCalculatedStats();
}

void EnemyItem::UpdateSpeed(const std::string& text) {
    const std::shared_ptr<EnemyStatSet> set = CurrentSet();
    const std::optional<float> value = Numbers::ReadFloat(text);
    // No calculated figure depends on speed, so nothing is redrawn.
    if (set && value) set->speed = *value;
}

void EnemyItem::UpdateLevel(const std::string& text) {
    // A level fills only the difficulty's own sets; on the base set the typed level is ignored.
    if (Numbers::IsBlank(text) || CurrentStatSetIndex < 0) return;
    const std::optional<int> value = Numbers::ReadInt(text);
    if (!value) return;
    panel->ApplyLevel(SourceID, CurrentStatSetIndex, *value);
    // Runs even when the sheet has no such level; the row then shows its old damage and health
    // beside the typed text.
    UpdateCalculatedStats(text);
}

void EnemyItem::AddSet() {
    StageDiff diff = panel->Scene->CurrentDifficulty();
    // The row moves on to the new set, which is the last of the list.
    CurrentStatSetIndex = stat_sets::AddSet(diff, *panel->Scene->BaseEnemyPower, SourceID);
    UpdateView();
}

void EnemyItem::DeleteSet() {
    // The base set can't be deleted from a row.
    if (CurrentStatSetIndex < 0) return;
    StageDiff diff = panel->Scene->CurrentDifficulty();
    CurrentStatSetIndex = stat_sets::DeleteSet(diff, SourceID, CurrentStatSetIndex);
    UpdateView();
    // Entries of the waves may have been renumbered.
    if (panel->Scene->WavePanel) panel->Scene->WavePanel->Redraw();
}

void EnemyItem::ToggleInfo() {
    InfoGroup->SetActive(!InfoGroup->IsActiveSelf());
}

// ---- The panel

void EnemyPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Add("baseEnemyData", baseEnemyData);
    fields.Require("EnemyItemPrefab", EnemyItemPrefab);
    fields.Require("EnemyItemContainer", EnemyItemContainer);
    fields.Require("ATKPercentModifierField", ATKPercentModifierField);
    fields.Require("HPPercentModifierField", HPPercentModifierField);
    fields.Require("levelField", levelField);
    fields.Require("filterField", filterField);
    fields.Operation("Load", &EnemyPanel::Load);
    fields.Operation("ResetStatSetIndices", &EnemyPanel::ResetStatSetIndices);
    fields.Operation("CollapseAllItems", &EnemyPanel::CollapseAllItems);
    fields.Operation("ApplyLevelToAll", &EnemyPanel::ApplyLevelToAll);
    fields.Operation("FillAndRepairSets", &EnemyPanel::FillAndRepairSets);
}

void EnemyPanel::OnCreate() {
    EditorPanel::OnCreate();
    // Other panels reach this one through the scene, and have to allow for it being absent.
    Scene->EnemyPanel = this;
    ATKPercentModifierField->onEndEdit.Connect(this, [this](const std::string& text) { UpdateATKMultiplayer(text); });
    HPPercentModifierField->onEndEdit.Connect(this, [this](const std::string& text) { UpdateHPMultiplayer(text); });
    filterField->onValueChanged.Connect(this, [this](const std::string& text) { FilterEnemyItemsByName(text); });
}

void EnemyPanel::Redraw() {
    // Load draws the rows with the indices they had, which another difficulty may lack. The reset
    // then gives each row an index that exists and draws it again.
    Load();
    ResetStatSetIndices();
}

void EnemyPanel::Load() {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    if (!diff) return;
    ATKPercentModifierField->SetTextWithoutNotify(stat_sets::PercentText(diff->ATKMultiplier));
    HPPercentModifierField->SetTextWithoutNotify(stat_sets::PercentText(diff->HPMultiplier));
    const StageData& base = *Scene->BaseEnemyPower;
    if (!base.diffs.empty()) {
        const auto& table = base.diffs.front().StatSets.entries();
        int i = 0;
        for (const auto& [id, sets] : table) {
            // Skips as many entries as there are rows: with five entries and three rows, only the
            // last two get a new one. A full rebuild needs ClearEnemyItems first.
            if (i++ < Count(EnemyItems)) continue;
            const Ref<EnemyItem> row = Instantiate(EnemyItemPrefab, EnemyItemContainer);
            // The owner goes in before Bind, which reaches the scene through it.
            row->panel = this;
            row->Bind(id);
            row->node->SetActive(true);
            EnemyItems.push_back(row);
        }
    }
    UpdateAllCalculateStats();
}

void EnemyPanel::UpdateAllCalculateStats() {
    for (const Ref<EnemyItem>& row : EnemyItems) row->UpdateView();
}

void EnemyPanel::ClearEnemyItems() {
    for (const Ref<EnemyItem>& row : EnemyItems) {
        if (row) Destroy(row->node);
    }
    EnemyItems.clear();
}

void EnemyPanel::ResetStatSetIndices() {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    for (const Ref<EnemyItem>& row : EnemyItems) {
        row->ShowSet(diff && stat_sets::CountOf(*diff, row->SourceID) > 0 ? 0 : -1);
    }
}

void EnemyPanel::CollapseAllItems() {
    for (const Ref<EnemyItem>& row : EnemyItems) row->InfoGroup->SetActive(false);
}

void EnemyPanel::FilterEnemyItemsByName(const std::string& name) {
    const std::string wanted = ToLower(name);
    for (const Ref<EnemyItem>& row : EnemyItems) {
        // An empty filter is found at the start of each title, so clearing the field brings all
        // the rows back. Both sides are in lower case, so case doesn't matter.
        row->node->SetActive(ToLower(row->title()).find(wanted) != std::string::npos);
    }
}

void EnemyPanel::ApplyLevel(int id, int setIndex, int level) {
    const Ref<BaseEnemyData> sheet = baseEnemyData;
    // Without a sheet, levels change nothing.
    if (!sheet) return;
    StageDiff diff = Scene->CurrentDifficulty();
    stat_sets::ApplyLevel(diff, *sheet, id, setIndex, level);
}

void EnemyPanel::ApplyLevelToAll() {
    const std::optional<int> level = Numbers::ReadInt(levelField->text());
    if (!level) return;
    StageDiff diff = Scene->CurrentDifficulty();
    // Walks the stored sets and not the rows, so sets that no row is showing are levelled too.
    // ApplyLevel rewrites numbers inside the sets and leaves the table's entries alone, so the
    // loop over them stays valid.
    for (const auto& [id, sets] : diff.StatSets.entries()) {
        for (int i = 0; i < Count(sets->Values); ++i) ApplyLevel(id, i, *level);
    }
    for (const Ref<EnemyItem>& row : EnemyItems) row->UpdateCalculatedStats(levelField->text());
}

void EnemyPanel::UpdateATKMultiplayer(const std::string& text) {
    const std::optional<float> multiplier = stat_sets::MultiplierFromPercent(text);
    if (!multiplier || !Scene->CurrentDifficultyOrNone()) return;
    // Written through EditingData, because a StageDiff held in a local is a copy and a plain
    // number set there wouldn't reach the stage.
    Scene->EditingData->diffs.at(Scene->DifficultyIndex()).ATKMultiplier = *multiplier;
    UpdateAllCalculateStats();
}

void EnemyPanel::UpdateHPMultiplayer(const std::string& text) {
    const std::optional<float> multiplier = stat_sets::MultiplierFromPercent(text);
    if (!multiplier || !Scene->CurrentDifficultyOrNone()) return;
    Scene->EditingData->diffs.at(Scene->DifficultyIndex()).HPMultiplier = *multiplier;
    UpdateAllCalculateStats();
}

void EnemyPanel::FillAndRepairSets() {
    if (!Scene->CurrentDifficultyOrNone()) return;
    StageDiff diff = Scene->CurrentDifficulty();
    stat_sets::FillAndRepairSets(diff, *Scene->BaseEnemyPower,
                                 [this](int id) { return Scene->KindOf(id) == AirplaneType::ObjectMap; });
    // The repair may have added or dropped sets, so each row picks its index again. The wave panel
    // follows because its entries may now point at other sets.
    ResetStatSetIndices();
    if (Scene->WavePanel) Scene->WavePanel->Redraw();
}

}  // namespace qm
