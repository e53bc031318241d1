/*
 * Runs the editor's hub: it keeps the controls in step with the stage under edit, redraws the
 * registered panels and starts, stops and restarts tests. The difficulty dropdown decides which
 * StageDiff is edited; operations take a copy of it, change the copy and put it back with
 * SetDifficulty, while missions are changed in place. A restart reloads the scene: ResetStart
 * leaves the wave, the restart flag and the difficulty index in run-wide state, OnCreate selects
 * the difficulty again, and OnStart schedules ResetGame, which starts the test.
 */
#include "tools/editor/hub/test_scene.h"

#include <algorithm>

#include "battle/enemies/waves/dda_controller.h"
#include "battle/flow/background/full_width_scroller.h"
#include "battle/player/player.h"
#include "battle/player/units/airplane.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/stage/level_enviroment.h"
#include "data/stage/stage_path.h"
#include "engine/assets/resources.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/editor/adjustment/dda_controller_test.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/editor_panel.h"
#include "tools/editor/playtest/test_generate_map.h"
#include "tools/editor/widgets/editor_widgets.h"
#include "tools/editor/widgets/number_fields.h"
#include "engine/ui/toggle.h"

namespace qm {
namespace {

namespace Numbers = EditorNumbers;

constexpr std::array<const char*, 3> kDifficultyNames{"EASY", "NORMAL", "HARD"};
constexpr std::string_view kDefaultPath = "Down";

// The difficulty being edited, kept across the reload of a restart.
struct EditedDifficulty {
    int index = 0;
};

}  // namespace

QM_REGISTER(TestScene);
QM_REGISTER(EditorPanel);

// ---- Panels

void EditorPanel::Describe(Fields& fields) {
    fields.Add("Scene", Scene);
}

// A Scene set in the fields is kept; otherwise the nearest hub is taken, looking from the panel's
// own node upwards. Throwing when there is none lets the other methods of a panel count on Scene.
void EditorPanel::OnCreate() {
    if (!Scene) {
        for (Ref<Node> above = node; above && !Scene; above = above->Parent()) Scene = above->Get<TestScene>();
    }
    if (!Scene) throw ContentError("an editor panel must lie below the editor's hub");
    Scene->Register(this);
}

void EditorPanel::OnDestroy() {
    if (Scene) Scene->Unregister(this);
}

// ---- The hub

void TestScene::Describe(Fields& fields) {
    fields.Require("EditingData", EditingData);
    fields.Require("BaseEnemyPower", BaseEnemyPower);
    fields.Require("EnemyDataSave", EnemyDataSave);
    fields.Require("SpawnerDataSave", SpawnerDataSave);
    fields.Require("WaveDataSave", WaveDataSave);
    fields.Require("DifficultyDropdown", DifficultyDropdown);
    fields.Require("SavedWaveDropdown", SavedWaveDropdown);
    fields.Require("BackgroundSelectionDropdown", BackgroundSelectionDropdown);
    fields.Add("Background", Background);
    fields.Add("MissionDropdowns", MissionDropdowns);
    fields.Add("MissionValueFields", MissionValueFields);
    fields.Require("StartTestWaveField", StartTestWaveField);
    fields.Add("StatusTag", StatusTag);
    fields.Add("OnSpawnerStop", OnSpawnerStop);
    fields.Add("ControllerPlayerTest", ControllerPlayerTest);
    fields.Add("controller", controller);
    fields.Add("grapMutil", grapMutil);
    fields.Add("panelTool", panelTool);
    fields.Add("panelPlayer", panelPlayer);

    fields.Operation("Refresh", &TestScene::Refresh);
    fields.Operation("SelectBackground", &TestScene::SelectBackground);
    fields.Operation("UpdateMissionType", &TestScene::UpdateMissionType);
    fields.Operation("UpdateMissionValue", &TestScene::UpdateMissionValue);
    fields.Operation("AddDifficulty", &TestScene::AddDifficulty);
    fields.Operation("AddWaveFromSavedWaves", &TestScene::AddWaveFromSavedWaves);
    fields.Operation("StartTest", &TestScene::StartTest);
    fields.Operation("StartTestSavedWave", &TestScene::StartTestSavedWave);
    fields.Operation("StopTest", &TestScene::StopTest);
    fields.Operation("ResetStart", &TestScene::ResetStart);
    fields.Operation("ResetGame", &TestScene::ResetGame);
    fields.Operation("SaveWaveData", &TestScene::SaveWaveData);
    fields.Operation("SaveSpawnerData", &TestScene::SaveSpawnerData);
    fields.Operation("SaveEnemyData", &TestScene::SaveEnemyData);
    fields.Operation("SaveCampaignFile", [this](Ref<InputField> nameField) { SaveCampaignFile(nameField->text()); });
    fields.Operation("LoadCampaignFile", &TestScene::LoadCampaignFile);
    // The index is ignored because DifficultyIndex reads the dropdown itself.
    fields.Operation("SelectDifficulty", [this](int /*index*/) { RedrawAll(); });
}

void TestScene::OnCreate() {
    // Every path that the game flies, so that a wave can take any of them, in the order of their names. The
    // first is what a new plane flies: the straight dive, whatever its name's place.
    Paths = Resources::LoadAll<StagePath>(StagePath::kFolder);
    const auto dive = std::ranges::find_if(Paths, [](const Ref<StagePath>& path) { return path->node->name == kDefaultPath; });
    // Moves the dive to the front and keeps the others in order: A, B, Down, E becomes Down, A, B,
    // E. Without such a path the order stays as loaded.
    if (dive != Paths.end()) std::rotate(Paths.begin(), dive, dive + 1);
    // The wave editor looks for templates by kind, in id order.
    DataManager& data = DataManager::Instance();
    // A template's position must equal its enemy id, since KindOf and FirstEnemyOfKind use the one
    // as the other.
    enemyTemplates.clear();
    for (int id = 0; id < Count(data.enemyNames); ++id) enemyTemplates.push_back(data.getEnemyById(id));
    // The background options must exist before Refresh selects one of them.
    FillBackgrounds();
    Refresh();
    // The plane rests between tests.
    OnSpawnerStop.Connect(this, [this] { StartSelectedPlayer(false); });
    // The first Refresh has filled the difficulty options, so the kept index can be selected now;
    // the second fills the missions and background of that difficulty.
    if (GameData::Current().restart) {
        DifficultyDropdown->SetValueWithoutNotify(RunState<EditedDifficulty>().index);
        Refresh();
    }
}

void TestScene::OnStart() {
    RedrawAll();
    if (GameData::Current().restart) After(Seconds(kRestartDelay), [this] { ResetGame(); });
}

void TestScene::FillBackgrounds() {
    std::vector<std::string> names;
    // SelectBackground casts the chosen position back to the enum, so the options must stand in
    // the order of the enum's values, from 0.
    for (const StageBackground background : EnumValues<StageBackground>()) names.push_back(ToString(background));
    BackgroundSelectionDropdown->SetOptions(std::move(names));
}

int TestScene::DifficultyIndex() const {
    return DifficultyDropdown->value();
}

// The dropdown lists at least three difficulties even if the stage has fewer: HARD, index 2, gives
// none in a stage of two.
std::optional<StageDiff> TestScene::CurrentDifficultyOrNone() const {
    const int index = DifficultyIndex();
    if (index < 0 || index >= Count(EditingData->diffs)) return std::nullopt;
    return EditingData->diffs[index];
}

// Needs a selected difficulty that the stage has. The result is a copy, so a replaced field
// reaches the stage only through SetDifficulty.
StageDiff TestScene::CurrentDifficulty() const {
    return EditingData->diffs.at(DifficultyIndex());
}

void TestScene::SetDifficulty(const StageDiff& diff) {
    EditingData->diffs.at(DifficultyIndex()) = diff;
}

// ---- Stage-wide operations

void TestScene::Refresh() {
    std::vector<std::string> saved;
    for (const WaveDataSaveItem& item : WaveDataSave->waveDataSaveItems) saved.push_back(item.name);
    SavedWaveDropdown->SetOptions(std::move(saved));

    std::vector<std::string> difficulties(kDifficultyNames.begin(), kDifficultyNames.end());
    // A stage of five difficulties lists EASY, NORMAL, HARD, Diff 4 and Diff 5.
    for (int i = Count(difficulties); i < Count(EditingData->diffs); ++i) difficulties.push_back(Format("Diff {0}", i + 1));
    DifficultyDropdown->SetOptions(std::move(difficulties));

    const std::optional<StageDiff> diff = CurrentDifficultyOrNone();
    // With no difficulty the count is 0, which keeps both loops below from touching diff.
    const int missions = diff ? Count(diff->mission) : 0;
    std::vector<std::string> types;
    for (const StageMissionType type : EnumValues<StageMissionType>()) types.push_back(ToString(type));
    for (int i = 0; i < Count(MissionDropdowns); ++i) {
        // A row without a mission has nothing to edit.
        MissionDropdowns[i]->node->Parent()->SetActive(i < missions);
        if (i >= missions) continue;
        MissionDropdowns[i]->SetOptions(types);
        // Set without notifying, so that filling the control does not pass for an edit by the
        // user.
        MissionDropdowns[i]->SetValueWithoutNotify(static_cast<int>(diff->mission[i].type));
    }
    // Rows and missions may differ in number; the smaller count keeps both indices in range.
    for (int i = 0; i < std::min(Count(MissionValueFields), missions); ++i) {
        Numbers::Put(*MissionValueFields[i], diff->mission[i].value);
    }
    if (diff) BackgroundSelectionDropdown->SetValueWithoutNotify(static_cast<int>(diff->background));
}

void TestScene::ShowBackground() {
    if (const std::optional<StageDiff> diff = CurrentDifficultyOrNone(); diff && Background) {
        Background->SetTexture(DataManager::Instance().GetLevelEnvironment(diff->background)->background);
    }
}

void TestScene::RedrawAll() {
    Refresh();
    ShowBackground();
    // Walks a copy of the list, so that a panel which registers or unregisters during its Redraw
    // does not invalidate the loop.
    for (const Ref<EditorPanel> panel : std::vector(panels)) {
        if (panel) panel->Redraw();
    }
}

// The picture changes even when no difficulty is selected; only the write to the stage needs one.
void TestScene::SelectBackground(int index) {
    const StageBackground background = static_cast<StageBackground>(index);
    const Ref<LevelEnviroment> environment = DataManager::Instance().GetLevelEnvironment(background);
    if (Background && environment) Background->SetTexture(environment->background);
    std::optional<StageDiff> diff = CurrentDifficultyOrNone();
    if (!diff) return;
    diff->background = background;
    SetDifficulty(*diff);
}

// Null when there is no difficulty or the index is out of range, so callers test just the pointer.
StageMission* TestScene::Mission(int missionIndex) const {
    std::optional<StageDiff> diff = CurrentDifficultyOrNone();
    if (!diff || missionIndex < 0 || missionIndex >= Count(diff->mission)) return nullptr;
    // The missions are shared with the stage.
    return &diff->mission[missionIndex];
}

// The same index picks the row of controls and the mission.
void TestScene::UpdateMissionType(int missionIndex) {
    if (StageMission* mission = Mission(missionIndex)) {
        mission->type = static_cast<StageMissionType>(MissionDropdowns.at(missionIndex)->value());
    }
}

void TestScene::UpdateMissionValue(int missionIndex) {
    const std::optional<float> value = Numbers::ReadFloat(MissionValueFields.at(missionIndex)->text());
    StageMission* mission = Mission(missionIndex);
    // Text that is not a number leaves the mission as it was.
    if (!value || !mission) return;
    mission->value = *value;
}

// Needs at least one difficulty to copy from.
void TestScene::AddDifficulty() {
    // The new difficulty shares the last one's tables, as every copy of a record does.
    StageDiff added = EditingData->diffs.back();
    // A fresh list, so that the new difficulty starts without waves and does not share the list of
    // the one it was copied from.
    added.waves = SharedList<std::shared_ptr<StageWave>>();
    EditingData->diffs.push_back(added);
    Refresh();
}

// Refresh lists the saved waves in library order, so the dropdown's value is also the item's
// index. The pointer holds only until the library's list changes.
const WaveDataSaveItem* TestScene::SelectedSavedWave() const {
    const std::vector<WaveDataSaveItem>& items = WaveDataSave->waveDataSaveItems;
    const int index = SavedWaveDropdown->value();
    return index >= 0 && index < Count(items) ? &items[index] : nullptr;
}

void TestScene::AddWaveFromSavedWaves() {
    const WaveDataSaveItem* chosen = SelectedSavedWave();
    std::optional<StageDiff> current = CurrentDifficultyOrNone();
    if (!chosen || !current) return;
    const WaveDataSaveItem& saved = *chosen;
    StageDiff& diff = *current;
    auto wave = std::make_shared<StageWave>();
    // Cloned, so that editing the added wave leaves the saved one as it was.
    for (const StageEnemy& plane : saved.waveData->planes) wave->planes.push_back(plane.DeepClone());
    // The new wave takes over the last wave's settings, including its time, so both start together
    // until the time is edited. In a difficulty without waves the defaults of StageWave stand.
    if (!diff.waves.empty()) {
        const StageWave& last = *diff.waves.items().back();
        wave->time = last.time;
        wave->warn = last.warn;
        wave->stopMap = last.stopMap;
        wave->checkKillAll = last.checkKillAll;
        wave->lasers = last.lasers.Clone();
    }
    std::vector<std::shared_ptr<StageWave>> waves = diff.waves.items();
    waves.push_back(wave);
    diff.waves = waves;
    SetDifficulty(diff);
    RedrawAll();
}

// The result tells whether the field is usable, and wave what it holds: blank gives true and no
// wave, "5" gives true and 5, and text that is no whole number gives false.
bool TestScene::ReadStartWave(std::optional<int>& wave) const {
    wave.reset();
    const std::string& text = StartTestWaveField->text();
    if (Numbers::IsBlank(text)) return true;
    wave = Numbers::ReadInt(text);
    return wave.has_value();
}

// With firing false the plane stays where it is and holds its fire. The previews are hidden first,
// so that happens even where no player controller is set.
void TestScene::StartSelectedPlayer(bool firing) {
    // The previews of the panels keep out of a test's way.
    if (PlaneEditing* planes = PlaneEditor()) planes->HideAll();
    if (!ControllerPlayerTest) return;
    if (firing) ControllerPlayerTest->BringBack();
    const Ref<Player> player = ControllerPlayerTest->player;
    if (!player) return;
    if (firing) {
        player->Fire(false);
    } else {
        player->CeaseFire();
    }
}

// The checks that can refuse a start all come before StartSelectedPlayer, so a refused start
// leaves the plane, the adjustment and the map alone.
void TestScene::StartTest() {
    std::optional<int> typed;
    if (!ReadStartWave(typed)) return;
    GameData& run = GameData::Current();
    run.wave = typed.value_or(run.wave);
    const std::optional<StageDiff> current = CurrentDifficultyOrNone();
    if (!current) return;
    const StageDiff& diff = *current;
    // Typed waves count from 1: 3 gives start 2, while 0 and below give 0. A blank field gives 0
    // as well, whatever wave the run still holds.
    const int start = std::max(typed ? run.wave - 1 : -1, 0);
    // With five waves, a typed 6 gives start 5 and is refused. A difficulty without waves may
    // still be flown, from time 0.
    if (start >= Count(diff.waves) && !diff.waves.empty()) return;
    const bool adjusted = !diff.dDADatas.empty() && diff.applyDDA;
    // One class for both: the table set up here and the one the spawners read.
    const int userClass = DDAControllerTest::instance ? DDAControllerTest::instance->ClassSelection() : 0;
    // The adjustment page may still show a class of a difficulty with more of them.
    if (adjusted && (userClass < 0 || userClass >= Count(diff.dDADatas))) {
        return ShowStatus(Localize("editor_class_missing"));
    }
    StartSelectedPlayer(true);
    // A test without adjustment must not fly the enemies that an earlier test adjusted.
    if (adjusted) {
        TestGenerateMap->dDAController->SetupDDA(*diff.dDADatas[userClass], diff.waves);
        GameData::UserClass.Set(userClass);
    } else {
        TestGenerateMap->dDAController->ClearDDA();
    }
    // The spawners and the map both begin at the start wave's own time, which keeps the background
    // level with the enemies.
    const float time = diff.waves.empty() ? 0 : diff.waves[start]->time;
    TestGenerateMap->StartTestInTime(diff, start, time);
    if (ControllerBGTest) ControllerBGTest->MoveMapToTime(time);
    // Left set, the flag would make OnStart schedule another ResetGame the next time the scene is
    // loaded.
    run.restart = false;
}

void TestScene::StartTestSavedWave() {
    const WaveDataSaveItem* chosen = SelectedSavedWave();
    std::optional<StageDiff> current = CurrentDifficultyOrNone();
    if (!chosen || !current) return;
    // A saved wave is flown with the plane holding its fire.
    StartSelectedPlayer(false);
    const WaveDataSaveItem& saved = *chosen;
    // The library's own planes fly with the base stats from now on.
    for (StageEnemy& plane : saved.waveData->planes) plane.SetIndex = -1;
    StageDiff& diff = *current;
    // The copied difficulty lends its other settings to the test and is not put back with
    // SetDifficulty.
    diff.waves = std::vector{saved.waveData};
    TestGenerateMap->StartTestInTime(diff, 0, saved.waveData->time);
}

void TestScene::StopTest() {
    TestGenerateMap->SetStopSpawn(true);
    TestGenerateMap->StopTestOnClick();
    if (ControllerBGTest) ControllerBGTest->StopMove();
    TestGenerateMap->StopMoveTankParent();
}

// An unreadable wave cancels the restart, and a blank one keeps the run's wave. All that must
// outlast the scene is stored before Load, because this hub is replaced by the reload.
void TestScene::ResetStart() {
    std::optional<int> typed;
    if (!ReadStartWave(typed)) return;
    GameData& run = GameData::Current();
    run.wave = typed.value_or(run.wave);
    run.restart = true;
    RunState<EditedDifficulty>().index = DifficultyIndex();
    Scenes::Load(Scenes::ActiveName());
}

void TestScene::ResetGame() {
    // StartTest takes its wave from the field, and a blank field would mean the first wave, so the
    // kept wave is written there first.
    Numbers::Put(*StartTestWaveField, GameData::Current().wave);
    StartTest();
    for (const Ref<EditorPanel> panel : std::vector(panels)) {
        if (panel) panel->OnTestRestarted();
    }
    // StartTest has hidden the previews already; this catches any that a panel shows again in
    // OnTestRestarted.
    if (PlaneEditing* planes = PlaneEditor()) planes->HideAll();
    for (const Ref<Node> shown : {controller, grapMutil}) {
        if (shown) shown->SetActive(true);
    }
    for (const Ref<Node> hidden : {panelTool, panelPlayer}) {
        if (hidden) hidden->SetActive(false);
    }
}

void TestScene::SaveCampaignFile(const std::string& name) {
    // Nothing is written: the editor keeps its stage in memory.
    if (Numbers::IsBlank(name)) return ShowStatus(Localize("editor_save_unnamed"));
    ShowStatus(Localize("editor_saved_in_memory"));
}

// Goes back to the first difficulty before the panels are told, as they draw from the selected
// one. OnStageLoaded is called in place of Redraw so that panels can also drop rows of the old
// stage.
void TestScene::LoadCampaignFile() {
    DifficultyDropdown->SetValueWithoutNotify(0);
    Refresh();
    ShowBackground();
    for (const Ref<EditorPanel> panel : std::vector(panels)) {
        if (panel) panel->OnStageLoaded();
    }
    ShowStatus(Localize("editor_loaded_from_memory"));
}

void TestScene::ShowStatus(const std::string& text) {
    if (!StatusTag) return;
    // Without this, the timer of an earlier message would hide the new one too soon.
    statusShown.Stop();
    StatusTag->GetInChildren<Text>()->SetText(text);
    StatusTag->SetActive(true);
    statusShown = After(RealSeconds(kStatusSeconds), [this] { StatusTag->SetActive(false); });
}

// ---- For the panels

void TestScene::Register(Ref<EditorPanel> panel) {
    // A panel that registers twice is kept once, and so is redrawn once.
    if (std::ranges::find(panels, panel) == panels.end()) panels.push_back(panel);
}

void TestScene::Unregister(Ref<EditorPanel> panel) {
    std::erase(panels, panel);
}

// Climbs from the panel to the root and opens the right page at each EditorPages on the way, so a
// panel inside nested pages comes into sight in one call.
void TestScene::ShowPanel(Ref<EditorPanel> panel) {
    if (!panel) return;
    for (Ref<Node> page = panel->node; page && page->Parent(); page = page->Parent()) {
        const Ref<EditorPages> pages = page->Parent()->Get<EditorPages>();
        if (!pages) continue;
        const std::vector<Node*>& all = pages->node->Children();
        // page is a direct child of the node that holds the pages, so the search finds it, and its
        // place among the children is the page number.
        const int index = static_cast<int>(std::ranges::find(all, page.get()) - all.begin());
        if (pages->tabs) {
            pages->tabs->Select(index);
        } else {
            pages->Show(index);
        }
    }
}

// Null when no plane panel is set or when it does not implement PlaneEditing; callers must test
// for it.
PlaneEditing* TestScene::PlaneEditor() const {
    if (AirplaneEditPanel) {
        if (auto* editing = dynamic_cast<PlaneEditing*>(AirplaneEditPanel.get())) return editing;
    }
    return nullptr;
}

// enemyId must be a valid index into enemyTemplates, and its template must carry an Airplane.
AirplaneType TestScene::KindOf(int enemyId) const {
    return enemyTemplates.at(enemyId)->Get<Airplane>()->airplaneType;
}

// Gives the lowest matching id, whatever the order of kinds, or -1 when no template matches.
int TestScene::FirstEnemyOfKind(std::initializer_list<AirplaneType> kinds) const {
    for (int id = 0; id < Count(enemyTemplates); ++id) {
        if (std::ranges::find(kinds, KindOf(id)) != kinds.end()) return id;
    }
    return -1;
}

// A plane with a negative SetIndex uses the first base set for its enemy id; otherwise SetIndex
// picks among the difficulty's own sets. Null means there is no such entry: SetIndex 2 with two
// sets gives null. The tables keep ownership of the result.
const EnemyStatSet* TestScene::StatsOf(const StageEnemy& plane, const StageDiff& diff) const {
    if (plane.SetIndex < 0) {
        const auto& base = BaseEnemyPower->diffs.at(0).StatSets;
        if (!base.contains(plane.ID) || base.at(plane.ID)->Values.empty()) return nullptr;
        return base.at(plane.ID)->Values.front().get();
    }
    if (!diff.StatSets.contains(plane.ID)) return nullptr;
    const auto& sets = diff.StatSets.at(plane.ID)->Values;
    return plane.SetIndex < Count(sets) ? sets[plane.SetIndex].get() : nullptr;
}

}  // namespace qm
