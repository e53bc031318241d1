// The plane edit panel: one enemy entry of one wave of the difficulty under edit. It flies the entry's
// template in the battle view with its guns firing, lets the designer change the template, stat set, path,
// offset, delay, reward, drawing order and guns, and writes a snapshot back into the stage on Save. It also
// keeps the enemy presets, previews the path, and hosts the gun editor and, for a phase boss, the boss
// editor.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/stage/stage_wave.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Airplane;
class BulletSpawnerEditPanel;
class Button;
class Dropdown;
class EditBossPanel;
class EnemyAirplane;
class InputField;
class PathLineRender;
class StagePath;
class Text;
class Toggle;

class AirplaneEditPanel : public EditorPanel, public PlaneEditing {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void Redraw() override;
    void OnTestRestarted() override { HideAll(); }

    // PlaneEditing
    void LoadByTypes(const std::vector<AirplaneType>& types) override;
    void SetEditingEnemy(int waveIndex, int planeIndex) override;
    void SelectEnemyId(int enemyId) override;
    void HideAll() override;

    // Opens a plane of the current difficulty, with the plane list narrowed to its kind, as the wave editor does.
    void OpenEntry(int waveIndex, int planeIndex);
    void LoadAll();
    void RefreshDropdown(std::vector<int> ids);
    // Narrows the plane list to the templates whose names hold the text, and picks the first of them.
    void FilterTemplates(const std::string& text);
    void UpdateView();
    void SelectAirplane(int index);
    void ShowSelectedAirplane();
    // The edited entry as the controls and the template have it; empty when a field does not read.
    std::optional<StageEnemy> GetAirplaneInfoSnapshot() const;
    void Save();
    void UpdateBulletSpawnerNumber(const std::string& text);
    void BeginEditEnemyAirplaneBulletSpawner(int slot);
    void BeginFire();
    void UpdatePathRenderPosition();
    void UpdatePathRender(int pathIndex);
    void LoadSavedEnemy();
    void ReplaceSavedEnemy();
    void AddSavedEnemy();

    // The entry being edited: a copy of the stage's, which Save replaces. Empty when there is none.
    std::optional<StageEnemy> EditingInfo() const;
    Ref<Airplane> EditingPlane() const;
    // The enemy id chosen in the plane list, or -1.
    int SelectedId() const;
    // The template instance of an id, made the first time it is needed.
    Ref<Airplane> InstanceOf(int id);
    // Writes a place into the two offset fields, as dragging the path preview does.
    void ShowOffset(Vec2 offset);
    // Moves the gun marker onto a muzzle.
    void MarkMuzzle(Ref<Node> muzzle);

    Ref<qm::EditBossPanel> EditBossPanel;
    Ref<qm::BulletSpawnerEditPanel> BulletSpawnerEditPanel;
    int EditingWaveIndex = -1;
    int EditingWaveAirplaneIndex = -1;
    std::vector<int> ActiveIndices;

private:
    Ref<EnemyAirplane> EditingEnemy() const;
    void ShowStatus(const std::string& term);
    void RebuildPresetList();
    void RebuildStatSets(int id);
    void ShowSpawnerButtons(int count);
    void RebuildEntryChoices();
    void ListPaths(const std::string& own = "");

    Ref<Dropdown> WaveChoice, EntryChoice;  // Which plane of which wave is open.
    Ref<Dropdown> AirplaneDropdown;
    Ref<InputField> TemplateFilter;
    std::vector<int> kindIds;  // The ids of the kinds listed, before the filter.
    Ref<InputField> TimeField, CoinField, OffsetXField, OffsetYField, LayerField;
    Ref<Dropdown> ItemDropdown, PathDropdown, StatSetDropdown;
    Ref<InputField> BulletSpawnerCountField;
    Ref<Text> RecommendedBulletSpawnerText;
    std::vector<Ref<Button>> BulletSpawnerButtons;
    Ref<Node> BulletSpawnerNotification;
    Ref<Dropdown> SavedEnemyDropdown;
    Ref<Toggle> LoadAllInfoToggle;
    Ref<InputField> PresetNameField;
    Ref<qm::PathLineRender> PathLineRender;
    Ref<Node> previews;  // Where the template instances fly, in the battle view.
    Ref<Text> status;

    std::vector<Ref<StagePath>> pathChoices;  // What the path list shows.
    std::vector<Ref<Airplane>> AirplaneInstances;  // By enemy id; empty until first shown.
};

}  // namespace qm
