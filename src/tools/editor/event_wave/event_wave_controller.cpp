/*
 * Edits a boss event wave: its general numbers, and for each enemy a life time and two thresholds.
 * The controller owns the rows and the detail panel, and all of them read and write the one record
 * that Wave() gives. A row passes its index to the detail panel through Edit, and Save there
 * writes the typed values back. Whatever changes the enemy list ends in ShowRows or Redraw,
 * because rows know their enemy only by position and are built again rather than adjusted. The
 * enemies themselves come from the first wave of the stage under edit.
 */
#include "tools/editor/event_wave/event_wave_controller.h"

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/input_field.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "tools/editor/event_wave/event_wave_rules.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/panels/status_line.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

namespace {


// Reads a typed number into a field of the event wave; nonsense changes nothing.
template <class T>
void Store(T& field, const std::string& text) {
    // The type of the field picks the parser, so a handler needs no parsing of its own. The branch
    // is chosen at compile time, and text that doesn't parse leaves the old value in place.
    if constexpr (std::is_same_v<T, int>) {
        if (const std::optional<int> value = Numbers::ReadInt(text)) field = *value;
    } else {
        if (const std::optional<float> value = Numbers::ReadFloat(text)) field = *value;
    }
}

}  // namespace

QM_REGISTER(EventWaveAirplaneItem);
QM_REGISTER(EventAirplaneEditPanel);
QM_REGISTER(EventWaveController);

// ---- A row

void EventWaveAirplaneItem::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("LivetimeText", LivetimeText);
    fields.Require("DamThresholdText", DamThresholdText);
    fields.Require("TimeThresholdText", TimeThresholdText);
    fields.Operation("Delete", &EventWaveAirplaneItem::Delete);
    fields.Operation("MoveUpInWave", &EventWaveAirplaneItem::MoveUpInWave);
    fields.Operation("MoveDownInWave", &EventWaveAirplaneItem::MoveDownInWave);
    fields.Operation("Edit", &EventWaveAirplaneItem::Edit);
}

// ShowRows must set the controller before this call. An index outside the list is remembered, but
// the texts stay as they were.
void EventWaveAirplaneItem::Bind(int index) {
    IndexInWave = index;
    if (!EventWaveController) return Log::Error("EventWaveController not have an instance");
    const std::vector<EventEnemyStat>& stats = EventWaveController->Wave().enemyStat;
    if (index < 0 || index >= Count(stats)) return;
    const EventEnemyStat& stat = stats[index];
    Log::Info("EventWave Bind Info enemy {} dam {} time {} liveTime {}", index, stat.damThreshold, stat.timeHit,
              stat.liveTime);
    // Positions count from 1 on screen, so index 0 reads "1".
    title->SetText(Format("{0}", index + 1));
    LivetimeText->SetText(Numbers::Show(stat.liveTime));
    DamThresholdText->SetText(Numbers::Show(stat.damThreshold));
    TimeThresholdText->SetText(Numbers::Show(stat.timeHit));
}

void EventWaveAirplaneItem::Delete() {
    std::vector<EventEnemyStat>& stats = EventWaveController->Wave().enemyStat;
    Log::Info("EventWave delete enemy at {}", IndexInWave);
    if (IndexInWave < 0 || IndexInWave >= Count(stats)) return;
    stats.erase(stats.begin() + IndexInWave);
    // Must come last: it destroys the rows, this one included, and builds new ones with fresh
    // indices. With three enemies, deleting index 1 gives the old third enemy index 1.
    EventWaveController->ShowRows();
}

void EventWaveAirplaneItem::MoveUpInWave() {
    // Moving changes only the order of the stored list, and the rows are rebuilt just when Move
    // reports true.
    if (event_wave::Move(EventWaveController->Wave().enemyStat, IndexInWave, -1)) EventWaveController->ShowRows();
}

void EventWaveAirplaneItem::MoveDownInWave() {
    if (event_wave::Move(EventWaveController->Wave().enemyStat, IndexInWave, +1)) EventWaveController->ShowRows();
}

void EventWaveAirplaneItem::Edit() {
    EventWaveController->Edit(IndexInWave);
}

// ---- The chosen enemy

void EventAirplaneEditPanel::Describe(Fields& fields) {
    fields.Add("EventWaveController", EventWaveController);
    fields.Require("liveTime", liveTime);
    fields.Require("DamThreshold", DamThreshold);
    fields.Require("TimeThreshold", TimeThreshold);
    fields.Require("title", title);
    fields.Operation("Save", &EventAirplaneEditPanel::Save);
}

void EventAirplaneEditPanel::OnStart() {
    // The controller fills this reference in its own OnCreate, so a panel that still lacks it here
    // belongs to none.
    if (!EventWaveController) Log::Error("EventWaveController not have an instance");
}

void EventAirplaneEditPanel::UpdateView(int index) {
    const std::vector<EventEnemyStat>& stats = EventWaveController->Wave().enemyStat;
    Log::Info("EventWave Airplane Index {} event stat Length {}", EditingWaveAirplaneIndex, stats.size());
    // Kept even when it is out of range. The fields then hold their earlier text, and Save checks
    // the index again before it writes.
    EditingWaveAirplaneIndex = index;
    if (index < 0 || index >= Count(stats)) return;
    title->SetText(Format("{0}", index + 1));
    Numbers::Put(*liveTime, stats[index].liveTime);
    Numbers::Put(*DamThreshold, stats[index].damThreshold);
    Numbers::Put(*TimeThreshold, stats[index].timeHit);
}

void EventAirplaneEditPanel::Save() {
    std::vector<EventEnemyStat>& stats = EventWaveController->Wave().enemyStat;
    Log::Info("EventWave Save AirPlaneStat Index {} damThreshold {} timeThreshold {}", EditingWaveAirplaneIndex,
              DamThreshold->text(), TimeThreshold->text());
    // The list may have become shorter since the enemy was chosen, for example through Delete on a
    // row, so the index is tested again.
    const int index = EditingWaveAirplaneIndex;
    if (index < 0 || index >= Count(stats)) return;
    const std::optional<float> dam = Numbers::ReadFloat(DamThreshold->text());
    const std::optional<float> time = Numbers::ReadFloat(TimeThreshold->text());
    const std::optional<float> life = Numbers::ReadFloat(liveTime->text());
    // All three fields are read before any is stored, so one unreadable number leaves the whole
    // enemy unchanged and the text still in the fields.
    if (!dam || !time || !life) return;
    // The record's ID is set to its position in the list at the time of saving.
    stats[index].ID = index;
    stats[index].damThreshold = *dam;
    stats[index].timeHit = *time;
    stats[index].liveTime = *life;
    // Redraws the rows with the new values; through UpdateView it also fills the detail fields
    // again from what was stored.
    EventWaveController->ShowRows();
}

// ---- The panel

void EventWaveController::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    // May be left unset, since OnCreate then falls back to the boss event data at index 0.
    fields.Add("editingData", editingData);
    fields.Require("rowTemplate", rowTemplate);
    fields.Require("rowContainer", rowContainer);
    fields.Require("detail", detail);
    fields.Require("nameField", nameField);
    fields.Require("showRate", showRate);
    fields.Require("mustShowStage", mustShowStage);
    fields.Require("startRandTime", startRandTime);
    fields.Require("endRandTime", endRandTime);
    fields.Require("maxBossPerDay", maxBossPerDay);
    fields.Require("status", status);
    fields.Operation("InitEventStatList", &EventWaveController::InitEventStatList);
    fields.Operation("SaveEventFile", &EventWaveController::SaveEventFile);
    fields.Operation("UpdateShowRate", &EventWaveController::UpdateShowRate);
    fields.Operation("UpdateMustShowStage", &EventWaveController::UpdateMustShowStage);
    fields.Operation("UpdateStartRandTime", &EventWaveController::UpdateStartRandTime);
    fields.Operation("UpdateEndRandTime", &EventWaveController::UpdateEndRandTime);
    fields.Operation("UpdateMaxBossPerDay", &EventWaveController::UpdateMaxBossPerDay);
    fields.Operation("LoadEventCampaignFile", &EventWaveController::LoadEventCampaignFile);
}

void EventWaveController::OnCreate() {
    EditorPanel::OnCreate();
    // Only the first panel becomes Instance. Another one destroys its node and returns before it
    // connects a field, so its handlers are never attached.
    if (Instance) return Destroy(node);
    Instance = this;
    if (!editingData) editingData = DataManager::Instance().GetBossEventData(0);
    // The detail panel gets its owner here, before it can read Wave() for the first time.
    detail->EventWaveController = this;
    showRate->onEndEdit.Connect(this, [this](const std::string& text) { UpdateShowRate(text); });
    mustShowStage->onEndEdit.Connect(this, [this](const std::string& text) { UpdateMustShowStage(text); });
    startRandTime->onEndEdit.Connect(this, [this](const std::string& text) { UpdateStartRandTime(text); });
    endRandTime->onEndEdit.Connect(this, [this](const std::string& text) { UpdateEndRandTime(text); });
    maxBossPerDay->onEndEdit.Connect(this, [this](const std::string& text) { UpdateMaxBossPerDay(text); });
}

void EventWaveController::Redraw() {
    const BossEventWave& wave = Wave();
    Numbers::Put(*showRate, wave.bossShowRate);
    Numbers::Put(*mustShowStage, wave.stageMustShow);
    Numbers::Put(*startRandTime, wave.startRandTime);
    Numbers::Put(*endRandTime, wave.endRandTime);
    Numbers::Put(*maxBossPerDay, wave.maxBossPerDay);
    ShowRows();
}

void EventWaveController::ShowRows() {
    // Rows are thrown away and made again on each call, so a row's index holds only until the next
    // change of the list.
    for (const Ref<EventWaveAirplaneItem>& row : rows) {
        if (row) Destroy(row->node);
    }
    rows.clear();
    for (int i = 0; i < Count(Wave().enemyStat); ++i) {
        const Ref<EventWaveAirplaneItem> row = Instantiate(rowTemplate, rowContainer);
        // Bind reads the wave through this reference, so it has to be set first.
        row->EventWaveController = this;
        row->Bind(i);
        row->node->SetActive(true);
        rows.push_back(row);
    }
    // The detail panel keeps its index, not its enemy. If index 1 was being edited and that enemy
    // is deleted, it now shows the one that moved up to 1.
    detail->UpdateView(detail->EditingWaveAirplaneIndex);
}

void EventWaveController::Edit(int index) {
    detail->UpdateView(index);
}

void EventWaveController::InitEventStatList() {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    // Each test protects the next: the first wave is looked at only when there is one, and its
    // planes only when the slot isn't null. Without enemies to count, the stat list stays as it is
    // and the panel is merely redrawn.
    if (!diff || diff->waves.empty() || !diff->waves[0] || diff->waves[0]->planes.empty()) return Redraw();
    const int count = Count(diff->waves[0]->planes);
    Log::Info("EventWave enemy count {}", count);
    // The stats are fitted to the number of enemies in the first wave, since a stat belongs to an
    // enemy by position.
    event_wave::FitEnemyStats(Wave().enemyStat, count);
    Log::Info("EventWave enemystat count {}", Wave().enemyStat.size());
    Redraw();
}

void EventWaveController::SaveEventFile() {
    // A blank name ends the save without a message.
    if (Numbers::IsBlank(nameField->text()) || !Instance) return;
    const StageData& stage = *Scene->EditingData;
    // These checks guard only the log line; whether there is a wave to take is decided by
    // TakeFirstWave below.
    if (!stage.diffs.empty() && !stage.diffs[0].waves.empty() && stage.diffs[0].waves[0]) {
        Log::Info("EventWave SAVE EVENT DATA total planes {}", stage.diffs[0].waves[0]->planes.size());
    }
    // On false the status line says that there is no wave, and the success message is skipped.
    if (!event_wave::TakeFirstWave(Wave(), stage)) {
        Log::Error("Doesn't have first wave");
        return status_line::Show(*this, status, "editor_event_no_wave");
    }
    Log::Info("EventWave SAVE EVENT DATA enemy length{}", Wave().planes.size());
    // Counts the planes in the event wave after the transfer, so the message tells what it holds
    // now.
    status_line::ShowText(*this, status, Format(Localize("editor_event_taken"), Wave().planes.size()));
}

void EventWaveController::UpdateShowRate(const std::string& text) {
    Log::Info("UpdateShowRate {}", text);
    // The typed value goes straight into the event wave. This handler and the four below redraw
    // nothing, as no row shows these numbers.
    Store(Wave().bossShowRate, text);
}

void EventWaveController::UpdateMustShowStage(const std::string& text) {
    Store(Wave().stageMustShow, text);
}

void EventWaveController::UpdateStartRandTime(const std::string& text) {
    Store(Wave().startRandTime, text);
}

void EventWaveController::UpdateEndRandTime(const std::string& text) {
    Store(Wave().endRandTime, text);
}

void EventWaveController::UpdateMaxBossPerDay(const std::string& text) {
    Store(Wave().maxBossPerDay, text);
}

void EventWaveController::LoadEventCampaignFile() {
    Scene->Refresh();
    // Destroys the enemy rows, so that the enemy panel's next Load makes all of them anew. The
    // panel may be absent from the scene.
    if (Scene->EnemyPanel) Scene->EnemyPanel->OnStageLoaded();
}

}  // namespace qm
