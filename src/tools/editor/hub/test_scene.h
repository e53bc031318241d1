#pragma once

#include <memory>
#include <vector>

#include "battle/player/units/airplane.h"
#include "data/stage/stage_data.h"
#include "engine/scene/component.h"

namespace qm {

class ControllerBGTest;
class ControllerPlayerTest;
class DataManager;
class Dropdown;
class EditorPanel;
class EnemyDataSave;
class FullWidthScroller;
class InputField;
class PlaneEditing;
class SpawnerDataSave;
class StagePath;
class Text;
class TestGenerateMap;
class WaveDataSave;
struct WaveDataSaveItem;

// The hub of the level editor. It holds the stage under edit and the libraries, knows every panel, and owns
// what concerns the whole stage: the difficulty being edited, its missions and background, a new
// difficulty, a wave from the library, and the test flights. Edits stay in memory; nothing is written out.
//
// Panels read the current difficulty as a copy. A field of the record itself (its waves list, its
// background) is written back with SetDifficulty; anything the record points at (a wave, a plane of a wave,
// a mission, a stat set) is shared with the stage, so an edit through the copy lands there directly.
class TestScene : public Component {
public:
    // Ahead of the panels, which register as they are created.
    static constexpr int kOrder = 10;
    static constexpr float kRestartDelay = 0.03f;
    static constexpr float kStatusSeconds = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    // The stage's difficulty at the dropdown's choice, as a copy; empty when the choice is beyond the list.
    std::optional<StageDiff> CurrentDifficultyOrNone() const;
    // The same; a choice beyond the list ends the operation that asked.
    StageDiff CurrentDifficulty() const;
    // Writes a changed record back in place of the current difficulty.
    void SetDifficulty(const StageDiff& diff);
    int DifficultyIndex() const;

    void Refresh();
    void SelectBackground(int index);
    void UpdateMissionType(int missionIndex);
    void UpdateMissionValue(int missionIndex);
    void AddDifficulty();
    void AddWaveFromSavedWaves();
    void StartTest();
    void StartTestSavedWave();
    void StopTest();
    void ResetStart();
    void ResetGame();
    // The library is memory: these keep it there.
    void SaveWaveData() {}
    void SaveSpawnerData() {}
    void SaveEnemyData() {}
    void SaveCampaignFile(const std::string& name);
    void LoadCampaignFile();
    // Shows a note of the editor's for a moment.
    void ShowStatus(const std::string& text);

    // Redraws the hub and every panel; after a change of difficulty.
    void RedrawAll();
    void Register(Ref<EditorPanel> panel);
    void Unregister(Ref<EditorPanel> panel);
    // Brings the page that holds a panel to the front, with its tab, and so on for every page around it.
    void ShowPanel(Ref<EditorPanel> panel);
    // The plane edit panel, once it is there.
    PlaneEditing* PlaneEditor() const;

    // The templates of the database, by id, loaded once as the scene is created.
    const std::vector<Ref<Node>>& cachedEnemies() const { return enemyTemplates; }
    AirplaneType KindOf(int enemyId) const;
    // The first template of one of those kinds, in id order, or -1.
    int FirstEnemyOfKind(std::initializer_list<AirplaneType> kinds) const;
    // The stat set a plane flies with: its own set in the current difficulty, or the base stats.
    const EnemyStatSet* StatsOf(const StageEnemy& plane, const StageDiff& diff) const;

    Ref<StageData> EditingData;
    Ref<StageData> BaseEnemyPower;
    std::vector<Ref<StagePath>> Paths;
    Ref<qm::EnemyDataSave> EnemyDataSave;
    Ref<qm::SpawnerDataSave> SpawnerDataSave;
    Ref<qm::WaveDataSave> WaveDataSave;

    Ref<Dropdown> DifficultyDropdown;
    Ref<Dropdown> SavedWaveDropdown;
    Ref<Dropdown> BackgroundSelectionDropdown;
    Ref<FullWidthScroller> Background;
    std::vector<Ref<Dropdown>> MissionDropdowns;
    std::vector<Ref<InputField>> MissionValueFields;
    Ref<InputField> StartTestWaveField;
    Ref<Node> StatusTag;  // A tag with a text, shown while it has something to say.
    // A test has spawned its last wave, and that wave has ended.
    Signal<> OnSpawnerStop;

    Ref<EditorPanel> EnemyPanel;
    Ref<EditorPanel> AirplaneEditPanel;
    Ref<EditorPanel> WavePanel;
    Ref<EditorPanel> DropItemPanel;
    Ref<EditorPanel> PlayerEditPanel;
    Ref<qm::TestGenerateMap> TestGenerateMap;
    Ref<qm::ControllerBGTest> ControllerBGTest;
    Ref<qm::ControllerPlayerTest> ControllerPlayerTest;
    // Shown or hidden as a restarted test begins.
    Ref<Node> controller, grapMutil, panelTool, panelPlayer;

private:
    void FillBackgrounds();
    // The battle view shows the current difficulty's ground.
    void ShowBackground();
    void StartSelectedPlayer(bool firing);
    // The saved wave chosen in the dropdown, or null.
    const WaveDataSaveItem* SelectedSavedWave() const;
    // A mission of the current difficulty, or null.
    StageMission* Mission(int missionIndex) const;
    // False for a start field that holds no number; a blank field leaves `wave` empty.
    bool ReadStartWave(std::optional<int>& wave) const;

    std::vector<Ref<EditorPanel>> panels;
    std::vector<Ref<Node>> enemyTemplates;
    RoutineHandle statusShown;
};

}  // namespace qm
