/*
 * Shows the waves of the current difficulty as rows, with a row for each plane inside them, and
 * writes edits back. Load binds a WaveItem to each wave, and each of those binds a
 * WaveAirplaneItem to each of its planes. Rows keep indices and look their data up at every use,
 * so a change of order or number must be followed by a rebuild. Adding, removing or reordering
 * waves goes through WriteWaves, which redraws the scene; changes to the planes of a wave are made
 * in place. Copy mode is a state of the whole panel, held in copySource.
 */
#include "tools/editor/waves/wave_panel.h"

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/waves/wave_rules.h"
#include "tools/editor/waves/wave_tools.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {
namespace {

namespace Numbers = EditorNumbers;
using Waves = WaveRules::Waves;

constexpr float kPathWidth = 180;  // Path names are longer than the numbers beside them.

int GunsInUse(const StageEnemy& plane) {
    // An empty gun slot is passed over, since data is tested before InUse is read.
    return static_cast<int>(std::ranges::count_if(plane.bulletSpawnerDatas, [](const auto& data) { return data && data->InUse; }));
}

}  // namespace

QM_REGISTER(WavePanel);
QM_REGISTER(WaveItem);
QM_REGISTER(WaveAirplaneItem);

// ---- The list

void WavePanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("WaveItemPrefab", WaveItemPrefab);
    fields.Require("WaveItemContainer", WaveItemContainer);
    fields.Require("MaxWaveField", MaxWaveField);
    fields.Require("PopupSaveWaveTool", PopupSaveWaveTool);
    fields.Require("TimeGenerationPanel", TimeGenerationPanel);
    fields.Require("CopyWaveButton", CopyWaveButton);
    fields.Operation("Load", &WavePanel::Load);
    fields.Operation("AddWave", &WavePanel::AddWave);
    fields.Operation("SortWaves", &WavePanel::SortWaves);
    fields.Operation("CopyWaveFromEasy", &WavePanel::CopyWaveFromEasy);
    fields.Operation("MergeSelectedWave", &WavePanel::MergeSelectedWave);
    fields.Operation("ExitCopyMode", &WavePanel::ExitCopyMode);
}

void WavePanel::OnCreate() {
    EditorPanel::OnCreate();
    Scene->WavePanel = this;
}

void WavePanel::Load() {
    // Cleared first, because the row it may refer to is destroyed on the next line.
    copySource = nullptr;
    WaveItemContainer->DestroyChildren();
    WaveItems.clear();
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    // Without a current difficulty the count is 0, so the list is left empty and the caption shows
    // no waves.
    const int count = diff ? Count(diff->waves) : 0;
    for (int i = 0; i < count; ++i) {
        const Ref<WaveItem> row = Instantiate(WaveItemPrefab, WaveItemContainer);
        row->node->name = "Wave" + ToText(i + 1);
        row->node->SetActive(true);
        // Bind reads the wave through the index it is given, not through WaveItems, so it can run
        // before the row is in the list.
        WaveItems.push_back(row->Bind(this, i));
    }
    MaxWaveField->SetText(Format(Localize("editor_wave_count"), count));
    // Copying replaces the whole list of waves, so the button shows only while there are none to
    // lose. The test of diff comes first to keep an empty optional from being read.
    CopyWaveButton->SetActive(diff && diff->waves.empty());
}

void WavePanel::WriteWaves(Waves waves) {
    StageDiff diff = Scene->CurrentDifficulty();
    diff.waves = std::move(waves);
    // The new list must be in the scene before the redraw, which would otherwise show the old one.
    Scene->SetDifficulty(diff);
    Scene->RedrawAll();
}

void WavePanel::AddWave() {
    Waves waves = Scene->CurrentDifficulty().waves.items();
    waves.push_back(WaveRules::EmptyWave());
    WriteWaves(waves);
}

void WavePanel::SortWaves() {
    WriteWaves(WaveRules::SortedByTime(Scene->CurrentDifficulty().waves.items()));
}

void WavePanel::CopyWaveFromEasy() {
    const StageDiff easy = Scene->EditingData->diffs.at(0);
    // Starts from the current difficulty and replaces only the stat sets and the waves, so its
    // other settings, such as the multipliers, stay its own.
    StageDiff diff = Scene->CurrentDifficulty();
    // A table of its own: another difficulty made from this one may share the old table.
    diff.StatSets = SerializableDictionaryIntEnemyStatSets();
    diff.StatSets.DeepCopyFrom(easy.StatSets);
    diff.waves = easy.waves;
    Scene->SetDifficulty(diff);
    Scene->RedrawAll();
}

void WavePanel::MergeSelectedWave() {
    std::vector<int> selected;
    for (const Ref<WaveItem> row : WaveItems) {
        // Rows stand in wave order, so the indices reach Merge in ascending order, without
        // duplicates.
        if (row->selected()) selected.push_back(row->WaveIndex);
    }
    if (selected.empty()) return;
    WriteWaves(WaveRules::Merge(Scene->CurrentDifficulty().waves.items(), selected));
}

void WavePanel::EnterCopyMode(Ref<WaveAirplaneItem> source) {
    copySource = source;
    for (const Ref<WaveItem> wave : WaveItems) {
        // Only the source keeps its Delete and Copy buttons. Its Copy button has to stay, since
        // pressing it again is what leaves the mode.
        for (const Ref<WaveAirplaneItem> plane : wave->WaveAirplaneItems) plane->ShowCopyButtons(plane == source);
    }
    source->PasteButton->SetActive(true);
}

void WavePanel::ExitCopyMode() {
    copySource = nullptr;
    for (const Ref<WaveItem> wave : WaveItems) {
        for (const Ref<WaveAirplaneItem> plane : wave->WaveAirplaneItems) {
            plane->ShowCopyButtons(true);
            plane->PasteButton->SetActive(false);
        }
    }
}

void WavePanel::Paste(Ref<WaveAirplaneItem> source) {
    // Read before the loop, because the source may be ticked itself and be overwritten on the way.
    // Each target then gets a deep clone of its own, so that a later edit of one does not show in
    // another.
    const StageEnemy copied = source->InfoInWave();
    for (const Ref<WaveItem> wave : WaveItems) {
        for (const Ref<WaveAirplaneItem> plane : wave->WaveAirplaneItems) {
            if (plane->selected()) wave->Source().planes.at(plane->IndexInWave) = copied.DeepClone();
        }
    }
    // Rebuilds every row, which also drops the ticks and ends copy mode, since Load clears
    // copySource.
    Load();
}

void WavePanel::RefreshPlane(int waveIndex, int planeIndex) {
    // Indices outside the rows on show are ignored. A valid pair refreshes one row and leaves the
    // ticks and the copy mode of the others alone.
    if (waveIndex < 0 || waveIndex >= Count(WaveItems)) return;
    const std::vector<Ref<WaveAirplaneItem>>& planes = WaveItems[waveIndex]->WaveAirplaneItems;
    if (planeIndex >= 0 && planeIndex < Count(planes)) planes[planeIndex]->UpdateView();
}

// ---- A wave

void WaveItem::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("WaveAirplaneItemPrefab", WaveAirplaneItemPrefab);
    fields.Require("WaveAirplaneItemContainer", WaveAirplaneItemContainer);
    fields.Require("TimeField", TimeField);
    fields.Require("SelectionToggle", SelectionToggle);
    fields.Require("WarnToggle", WarnToggle);
    fields.Require("StopMapToggle", StopMapToggle);
    fields.Require("CheckKillAllToggle", CheckKillAllToggle);
    fields.Operation("UpdateSourceTime", &WaveItem::UpdateSourceTime);
    fields.Operation("UpdateSourceWarn", &WaveItem::UpdateSourceWarn);
    fields.Operation("UpdateSourceStopMap", &WaveItem::UpdateSourceStopMap);
    fields.Operation("UpdateSourceCheckKillAll", &WaveItem::UpdateSourceCheckKillAll);
    fields.Operation("AddEnemy", &WaveItem::AddEnemy);
    fields.Operation("AddObjectMap", &WaveItem::AddObjectMap);
    fields.Operation("Delete", &WaveItem::Delete);
    fields.Operation("SortAirplanes", &WaveItem::SortAirplanes);
    fields.Operation("MoveUpWave", &WaveItem::MoveUpWave);
    fields.Operation("MoveDownWave", &WaveItem::MoveDownWave);
    fields.Operation("OnClickSaveWaveToWaveGourp", &WaveItem::OnClickSaveWaveToWaveGourp);
    fields.Operation("OpenTimeGeneration", &WaveItem::OpenTimeGeneration);
}

// The way into the wave itself: the handlers below write through this reference and need no
// WriteWaves. It is right only while WaveIndex matches the wave's place in the list, hence the
// rebuild after each change of order.
StageWave& WaveItem::Source() const {
    return *Panel->Scene->CurrentDifficulty().waves.at(WaveIndex);
}

bool WaveItem::selected() const {
    return SelectionToggle->isOn();
}

Ref<WaveItem> WaveItem::Bind(Ref<WavePanel> panel, int index) {
    // Panel and WaveIndex must be set before Source() is called, as it finds the wave through
    // both.
    Panel = panel;
    WaveIndex = index;
    const StageWave& wave = Source();
    title->SetText(Format(Localize("editor_wave_number"), index + 1));
    Numbers::Put(*TimeField, wave.time);
    // The toggles are set without notifying, so filling the row does not run the handlers that
    // write to the wave.
    WarnToggle->SetOnWithoutNotify(wave.warn);
    StopMapToggle->SetOnWithoutNotify(wave.stopMap);
    CheckKillAllToggle->SetOnWithoutNotify(wave.checkKillAll);
    LoadAirplanes();
    return this;
}

void WaveItem::LoadAirplanes() {
    // The plane rows are made anew because each holds its index in the wave. This destroys the row
    // whose button was pressed, so a plane's Move and Delete call it as their last step.
    WaveAirplaneItemContainer->DestroyChildren();
    WaveAirplaneItems.clear();
    for (int i = 0; i < Count(Source().planes); ++i) {
        const Ref<WaveAirplaneItem> row = Instantiate(WaveAirplaneItemPrefab, WaveAirplaneItemContainer);
        row->node->name = "Plane" + ToText(i + 1);
        row->node->SetActive(true);
        WaveAirplaneItems.push_back(row->Bind(this, i));
    }
}

void WaveItem::UpdateSourceTime(const std::string& text) {
    const std::optional<float> time = Numbers::ReadFloat(text);
    // A text that does not read is replaced by the stored time, and the wave is unchanged. A good
    // one is written back too, so the field shows the number as the editor formats it.
    if (!time) return Numbers::Put(*TimeField, Source().time);
    Source().time = *time;
    Numbers::Put(*TimeField, *time);
    // The map strip shows the waves' times.
    Panel->Scene->RedrawAll();
}

void WaveItem::UpdateSourceWarn(bool on) {
    // The three toggle handlers change the wave in place and redraw nothing, unlike a new time.
    Source().warn = on;
}

void WaveItem::UpdateSourceStopMap(bool on) {
    Source().stopMap = on;
}

void WaveItem::UpdateSourceCheckKillAll(bool on) {
    Source().checkKillAll = on;
}

void WaveItem::AddPlane(bool mapObject) {
    const StageDiff diff = Panel->Scene->CurrentDifficulty();
    StageWave& wave = Source();
    const std::optional<StageEnemy> plane = WaveRules::NextPlane(*Panel->Scene, diff, wave, mapObject);
    // When there is no plane to offer, the wave and its rows stay as they are.
    if (!plane) return;
    wave.planes.push_back(*plane);
    LoadAirplanes();
}

void WaveItem::AddEnemy() {
    AddPlane(false);
}

void WaveItem::AddObjectMap() {
    AddPlane(true);
}

void WaveItem::Delete() {
    Waves waves = Panel->Scene->CurrentDifficulty().waves.items();
    // Every later wave moves down one place, so the indices of the rows below are out of date
    // until WriteWaves has redrawn the list.
    waves.erase(waves.begin() + WaveIndex);
    Panel->WriteWaves(waves);
}

void WaveItem::SortAirplanes() {
    // The sort is stable, so planes that start together keep their order: times 2, 0.5, 2 become
    // 0.5 and then the two 2s as they stood.
    std::ranges::stable_sort(Source().planes.items(), {}, &StageEnemy::time);
    LoadAirplanes();
}

void WaveItem::Move(int by) {
    Waves waves = Panel->Scene->CurrentDifficulty().waves.items();
    // Moving the first wave up asks for index -1. No range is checked here: Swap's answer decides,
    // and a refusal writes and redraws nothing.
    if (WaveRules::Swap(waves, WaveIndex, WaveIndex + by)) Panel->WriteWaves(waves);
}

void WaveItem::MoveUpWave() {
    Move(-1);
}

void WaveItem::MoveDownWave() {
    Move(1);
}

void WaveItem::OnClickSaveWaveToWaveGourp() {
    Panel->PopupSaveWaveTool->UpdateView(WaveIndex);
}

void WaveItem::OpenTimeGeneration() {
    Panel->TimeGenerationPanel->Bind(this);
}

// ---- A plane

const std::vector<WaveAirplaneItem::Column>& WaveAirplaneItem::Columns() {
    using Stats = const EnemyStatSet*;
    // Bind makes one cell for each column and UpdateView fills the cells by position, so both
    // depend on this order. UpdateView stops at the damage column when a plane has no stats; a
    // column that reads s must therefore come after it, and one placed before it must do without
    // s, which may be null.
    static const std::vector<Column> columns{
        {"editor_col_path", [](const StageEnemy& p, Stats, const StageDiff&) { return p.path; }},
        {"editor_col_time", [](const StageEnemy& p, Stats, const StageDiff&) { return Numbers::Show(p.time); }},
        {"editor_col_coin", [](const StageEnemy& p, Stats, const StageDiff&) { return Numbers::Show(p.coin); }},
        {"editor_col_item", [](const StageEnemy& p, Stats, const StageDiff&) { return ToString(p.item); }},
        {"editor_col_layer", [](const StageEnemy& p, Stats, const StageDiff&) { return Numbers::Show(p.layer); }},
        {"editor_col_guns", [](const StageEnemy& p, Stats, const StageDiff&) { return Numbers::Show(GunsInUse(p)); }},
        {"editor_col_set",
         [](const StageEnemy& p, Stats, const StageDiff&) {
             // Sets are shown counting from one: index 0 reads "1", and a negative index reads
             // "Default".
             return p.SetIndex < 0 ? std::string("Default") : Numbers::Show(p.SetIndex + 1);
         }},
        // From here on the columns need the plane's stats.
        {"editor_col_damage",
         [](const StageEnemy&, Stats s, const StageDiff& d) { return Numbers::Show(FloorToInt(s->dam * d.ATKMultiplier)); }},
        {"editor_col_health",
         [](const StageEnemy&, Stats s, const StageDiff& d) { return Numbers::Show(FloorToInt(s->hp * d.HPMultiplier)); }},
        {"editor_col_speed", [](const StageEnemy&, Stats s, const StageDiff&) { return Numbers::Show(s->speed); }},
    };
    return columns;
}

void WaveAirplaneItem::Describe(Fields& fields) {
    fields.Require("SelectionToggle", SelectionToggle);
    fields.Require("DeleteButton", DeleteButton);
    fields.Require("CopyButton", CopyButton);
    fields.Require("PasteButton", PasteButton);
    fields.Require("ObjectMapLabel", ObjectMapLabel);
    fields.Require("title_Enemy", title_Enemy);
    fields.Require("StatsContainer", StatsContainer);
    fields.Require("statTemplate", statTemplate);
    fields.Operation("Delete", &WaveAirplaneItem::Delete);
    fields.Operation("MoveUpInWave", &WaveAirplaneItem::MoveUpInWave);
    fields.Operation("MoveDownInWave", &WaveAirplaneItem::MoveDownInWave);
    fields.Operation("Edit", &WaveAirplaneItem::Edit);
    fields.Operation("ToggleShow", &WaveAirplaneItem::ToggleShow);
    fields.Operation("Copy", &WaveAirplaneItem::Copy);
    fields.Operation("PasteHere", &WaveAirplaneItem::PasteHere);
}

StageEnemy WaveAirplaneItem::InfoInWave() const {
    // Returns a value, so assigning to its fields does not alter the wave; a change has to go
    // through ParentWave->Source().planes, as in Paste.
    return ParentWave->Source().planes.at(IndexInWave);
}

bool WaveAirplaneItem::selected() const {
    return SelectionToggle->isOn();
}

Ref<WaveAirplaneItem> WaveAirplaneItem::Bind(Ref<WaveItem> parent, int index) {
    ParentWave = parent;
    IndexInWave = index;
    StatsContainer->DestroyChildren();
    for (const Column& column : Columns()) {
        const Ref<Node> cell = Instantiate(statTemplate->Get<UiRect>(), StatsContainer)->node;
        cell->SetActive(true);
        cell->Find("Caption")->Get<Text>()->SetText(Localize(column.term));
        // Compares addresses, which works because column is a reference into the one static list;
        // with a copy in the loop no cell would match. Only the first column, the path, gets the
        // wider cell.
        if (&column == &Columns().front()) cell->Get<UiRect>()->SetWidth(kPathWidth);
    }
    // Comes last, as it fills the cells made above.
    UpdateView();
    return this;
}

void WaveAirplaneItem::UpdateView() {
    const StageEnemy plane = InfoInWave();
    const TestScene& hub = *ParentWave->Panel->Scene;
    const StageDiff diff = hub.CurrentDifficulty();
    const DataManager& data = DataManager::Instance();
    // An ID beyond the list of names is shown as its number: with 12 names, plane 15 reads "15".
    title_Enemy->SetText(plane.ID < Count(data.enemyNames) ? data.enemyNames[plane.ID] : ToText(plane.ID));
    // The length is tested first, so KindOf is not asked about an ID beyond the cached enemies.
    ObjectMapLabel->SetActive(plane.ID < Count(hub.cachedEnemies()) && hub.KindOf(plane.ID) == AirplaneType::ObjectMap);

    // May be null. When present, damage and health are shown after the difficulty's multiplier and
    // rounded down: a dam of 15 with an ATKMultiplier of 1.5 reads 22.
    const EnemyStatSet* stats = hub.StatsOf(plane, diff);
    const std::vector<Node*>& cells = StatsContainer->Children();
    const std::vector<Column>& columns = Columns();
    for (int i = 0; i < Count(columns) && i < Count(cells); ++i) {
        // A plane without stats shows what it can, and leaves the rest as it was.
        if (columns[i].term == std::string_view("editor_col_damage") && !stats) break;
        cells[i]->Find("Value")->Get<Text>()->SetText(columns[i].show(plane, stats, diff));
    }
}

void WaveAirplaneItem::Move(int by) {
    // Swaps inside the wave's own list, so a successful move rebuilds only this wave's rows, and a
    // refused one nothing.
    if (!WaveRules::Swap(ParentWave->Source().planes.items(), IndexInWave, IndexInWave + by)) return;
    ParentWave->LoadAirplanes();
}

void WaveAirplaneItem::Delete() {
    std::vector<StageEnemy>& planes = ParentWave->Source().planes.items();
    // Erases in place. The planes after it move down one index, which is why the rows are rebuilt
    // at once.
    planes.erase(planes.begin() + IndexInWave);
    ParentWave->LoadAirplanes();
}

void WaveAirplaneItem::MoveUpInWave() {
    Move(-1);
}

void WaveAirplaneItem::MoveDownInWave() {
    Move(1);
}

void WaveAirplaneItem::Edit() {
    TestScene& hub = *ParentWave->Panel->Scene;
    PlaneEditing* editor = hub.PlaneEditor();
    if (!editor) return;
    const StageEnemy plane = InfoInWave();
    if (hub.KindOf(plane.ID) == AirplaneType::ObjectMap) {
        // The editor's list is loaded by the plane's kind before the plane is chosen below, so
        // that SetEditingEnemy works with a list of that kind.
        editor->LoadByTypes({AirplaneType::ObjectMap});
    } else {
        editor->LoadByTypes({AirplaneType::Enemy, AirplaneType::Boss});
    }
    // Passes the position in the stage, not a copy of the plane, so the pair holds only until
    // waves or planes are reordered.
    editor->SetEditingEnemy(ParentWave->WaveIndex, IndexInWave);
    hub.ShowPanel(hub.AirplaneEditPanel);
}

void WaveAirplaneItem::ToggleShow() {
    // Hands over only the plane's ID: it neither sets the plane being edited nor opens the panel,
    // as Edit does.
    if (PlaneEditing* editor = ParentWave->Panel->Scene->PlaneEditor()) editor->SelectEnemyId(InfoInWave().ID);
}

void WaveAirplaneItem::Copy() {
    WavePanel& panel = *ParentWave->Panel;
    // One button both enters and leaves the mode. While it lasts only the source still shows the
    // button, so the second press comes from the row that began it.
    if (panel.InCopyMode()) {
        panel.ExitCopyMode();
    } else {
        panel.EnterCopyMode(this);
    }
}

void WaveAirplaneItem::PasteHere() {
    // This row is the source, not the target: its plane is written over every ticked plane, in any
    // wave.
    ParentWave->Panel->Paste(this);
}

// Leaves PasteButton alone, because that one shows on the source alone, and the two mode methods
// set it themselves.
void WaveAirplaneItem::ShowCopyButtons(bool shown) {
    DeleteButton->SetActive(shown);
    CopyButton->SetActive(shown);
}

}  // namespace qm
