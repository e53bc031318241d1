/*
 * Runs the two helpers that open over the wave editor. The time tool is bound to a wave's row,
 * reads its two fields, writes the new times into the stage's wave and has the row reload its
 * planes. The save popup remembers only the index of a wave and looks the wave up again at each
 * click, then puts a deep copy into the library, saves, refreshes the scene and rebuilds its
 * dropdown. Bind or UpdateView has to come first, as they set what the buttons act on.
 */
#include "tools/editor/waves/wave_tools.h"

#include "engine/prelude.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/waves/wave_panel.h"
#include "tools/editor/waves/wave_rules.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {
namespace {

namespace Numbers = EditorNumbers;

}  // namespace

QM_REGISTER(TimeGenerationPanel);
QM_REGISTER(PopupSaveWaveTool);

void TimeGenerationPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("StartTimeField", StartTimeField);
    fields.Require("TimeStepField", TimeStepField);
    fields.Operation("GenerateTime", &TimeGenerationPanel::GenerateTime);
    fields.Operation("Close", &TimeGenerationPanel::Close);
}

void TimeGenerationPanel::Bind(Ref<WaveItem> row) {
    Source = row;
    node->SetActive(true);
}

void TimeGenerationPanel::Close() {
    node->SetActive(false);
}

void TimeGenerationPanel::GenerateTime() {
    // The row is tested first because everything below goes through it. A blank or unreadable
    // field ends the operation before any plane is changed.
    if (!Source || Numbers::IsBlank(StartTimeField->text()) || Numbers::IsBlank(TimeStepField->text())) return;
    const std::optional<float> start = Numbers::ReadFloat(StartTimeField->text());
    const std::optional<float> step = Numbers::ReadFloat(TimeStepField->text());
    if (!start || !step) return;
    std::vector<int> selected;
    // The rows' order decides who gets the start time: the first selected row takes it, and each
    // later one a further step. With no row selected no time changes.
    for (const Ref<WaveAirplaneItem> plane : Source->WaveAirplaneItems) {
        if (plane->selected()) selected.push_back(plane->IndexInWave);
    }
    // Source() on the row gives a reference to the wave in the stage, so the times land there
    // directly; the reload that follows brings the rows in line.
    WaveRules::Retime(Source->Source(), selected, *start, *step);
    Source->LoadAirplanes();
}

void PopupSaveWaveTool::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("dd_newWaveGroup", dd_newWaveGroup);
    fields.Require("nameReplace", nameReplace);
    fields.Require("nameAddNew", nameAddNew);
    fields.Operation("UpdateNameReplace", &PopupSaveWaveTool::UpdateNameReplace);
    fields.Operation("OnCLickReplace", &PopupSaveWaveTool::OnCLickReplace);
    fields.Operation("OnClickAddNew", &PopupSaveWaveTool::OnClickAddNew);
    fields.Operation("Close", &PopupSaveWaveTool::Close);
}

// Rebuilds the dropdown from the library, so it has to run after each change to the entries. The
// selection is set silently, which is why the name field is then updated by hand, from the value
// that the dropdown holds.
void PopupSaveWaveTool::ShowLibrary(int selected) {
    std::vector<std::string> names;
    for (const WaveDataSaveItem& item : Scene->WaveDataSave->waveDataSaveItems) names.push_back(item.name);
    dd_newWaveGroup->SetOptions(std::move(names));
    dd_newWaveGroup->SetValueWithoutNotify(selected);
    UpdateNameReplace(dd_newWaveGroup->value());
}

void PopupSaveWaveTool::UpdateView(int waveIndex) {
    node->SetActive(true);
    // An index rather than the wave itself, so a click stores whatever wave stands at that place
    // by then.
    waveID = waveIndex;
    ShowLibrary(0);
    nameAddNew->SetTextWithoutNotify("");
}

void PopupSaveWaveTool::UpdateNameReplace(int entryIndex) {
    const std::vector<WaveDataSaveItem>& items = Scene->WaveDataSave->waveDataSaveItems;
    // An empty library has no entry 0, and the name is then shown blank.
    nameReplace->SetTextWithoutNotify(entryIndex >= 0 && entryIndex < Count(items) ? items[entryIndex].name : "");
}

std::shared_ptr<StageWave> PopupSaveWaveTool::SourceWave() const {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    // The difficulty or its number of waves may have changed since the popup opened, so the index
    // is checked at each use.
    if (!diff || waveID < 0 || waveID >= Count(diff->waves)) return nullptr;
    return diff->waves[waveID];
}

void PopupSaveWaveTool::OnCLickReplace() {
    std::vector<WaveDataSaveItem>& items = Scene->WaveDataSave->waveDataSaveItems;
    const int chosen = dd_newWaveGroup->value();
    const std::shared_ptr<StageWave> wave = SourceWave();
    // Leaves before anything is written when the dropdown points at no entry or the wave is gone.
    if (chosen < 0 || chosen >= Count(items) || !wave) return;
    // A deep copy keeps later edits of the stage's wave out of the library. Only the wave data is
    // replaced; the entry keeps its name and its place.
    items[chosen].waveData = wave->DeepClone();
    Scene->SaveWaveData();
    Scene->Refresh();
    ShowLibrary(dd_newWaveGroup->value());
}

void PopupSaveWaveTool::OnClickAddNew() {
    const std::shared_ptr<StageWave> wave = SourceWave();
    if (!wave) return;
    WaveDataSaveItem entry;
    entry.name = nameAddNew->text();
    // Cloned for the same reason as in a replacement: the stage and the library must not share one
    // wave.
    entry.waveData = wave->DeepClone();
    Scene->WaveDataSave->waveDataSaveItems.push_back(entry);
    Scene->SaveWaveData();
    Scene->Refresh();
    // Selects the entry just appended: with four entries before, the count is now five and the
    // index 4.
    ShowLibrary(Count(Scene->WaveDataSave->waveDataSaveItems) - 1);
}

void PopupSaveWaveTool::Close() {
    node->SetActive(false);
}

}  // namespace qm
