// The plane edit panel: one enemy entry that it shows in the battle view, with its guns firing, while the
// designer changes its template, stat set, path, offset, delay, reward, drawing order and guns; Save writes a
// snapshot of it back. On the enemy page it edits a plane of a wave of the difficulty under edit, and hosts
// the gun editor and, for a phase boss, the boss editor. On the team page the same panel edits a slot of its
// own, the template plane of a team, with a gun editor and a boss editor of its own, and never touches the
// stage. It also keeps the enemy presets and
// previews the path.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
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
    void OnEnable() override;
    void OnDisable() override;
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
    // Fills the controls from a plane, which stays where it is until a save.
    void ShowPlane(const StageEnemy& entry);
    void SelectAirplane(int index);
    void ShowSelectedAirplane();
    // The edited entry as the controls and the template have it; empty when a field does not read.
    std::optional<StageEnemy> GetAirplaneInfoSnapshot() const;
    // Writes the snapshot into the edited entry; false when a field does not read or there is no entry.
    bool Save();
    void UpdateBulletSpawnerNumber(const std::string& text);
    void BeginEditEnemyAirplaneBulletSpawner(int gunSlot);
    void BeginFire();
    void UpdatePathRenderPosition();
    void UpdatePathRender(int pathIndex);
    void LoadSavedEnemy();
    void ReplaceSavedEnemy();
    void AddSavedEnemy();

    // The entry being edited: a copy of the stage's, or of the own slot, which Save replaces. Empty when there
    // is none.
    std::optional<StageEnemy> EditingInfo() const;
    // The name of the path chosen in the path list, or nothing.
    std::string SelectedPath() const;
    // A number field of the form, by its name in plane_edit::NumberFields.
    Ref<InputField> NumberField(std::string_view name) const;
    Ref<Airplane> EditingPlane() const;
    // The enemy id chosen in the plane list, or -1.
    int SelectedId() const;
    // The template instance of an id, made the first time it is needed.
    Ref<Airplane> InstanceOf(int id);
    // Writes a place into the two offset fields, as dragging the path preview does.
    void ShowOffset(Vec2 offset);
    // Whether the previews show: while the panel's page does, and no test runs.
    bool ShowsPreviews() const;
    // Moves the gun marker onto a muzzle.
    void MarkMuzzle(Ref<Node> muzzle);

    Ref<qm::EditBossPanel> EditBossPanel;                  // None on the team page.
    Ref<qm::BulletSpawnerEditPanel> BulletSpawnerEditPanel;  // None on the team page.
    Ref<qm::PathLineRender> PathLineRender;
    // The team page's panel edits this slot, kept apart from the stage, in place of a plane of a wave.
    bool ownSlot = false;
    StageEnemy slot;
    int EditingWaveIndex = -1;
    int EditingWaveAirplaneIndex = -1;
    std::vector<int> ActiveIndices;

private:
    // The panel of the enemy page, which keeps the template instances that every plane panel flies.
    Ref<AirplaneEditPanel> Owner() const;
    // The previews follow the page that is shown, and keep out of a test's way.
    void ShowPreviews();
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
    std::vector<Ref<InputField>> numberFields;  // One for each of plane_edit::NumberFields.
    Ref<Dropdown> ItemDropdown, PathDropdown, StatSetDropdown;
    Ref<InputField> BulletSpawnerCountField;
    Ref<Text> RecommendedBulletSpawnerText;
    std::vector<Ref<Button>> BulletSpawnerButtons;
    Ref<Node> BulletSpawnerNotification;
    Ref<Dropdown> SavedEnemyDropdown;
    Ref<Toggle> LoadAllInfoToggle;
    Ref<InputField> PresetNameField;
    Ref<Node> previews;  // Where the template instances fly, in the battle view.
    Ref<Text> status;

    std::vector<Ref<StagePath>> pathChoices;  // What the path list shows.
    std::vector<Ref<Airplane>> AirplaneInstances;  // By enemy id; empty until first shown, and on the team page.
};

}  // namespace qm
