// The team editor: a template plane, a formation, and the operations that make a team an entry of the wave
// library.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/stage/stage_wave.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Airplane;
class AirplaneEditPanel;
class AutoGenerateStage;
class PathLineRender;
class Dropdown;
class InputField;
class Text;
class Toggle;

class TeamEditPanel : public EditorPanel {
public:
    static constexpr int kParameterFields = 5;

    // A number field of the template plane: where it is, and which field of the plane it shows.
    struct NumberField {
        const char* node;
        bool whole;  // An integer, or else a decimal.
        std::function<float(const StageEnemy&)> get;
        std::function<void(StageEnemy&, float)> set;
    };
    static const std::vector<NumberField>& NumberFields();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Redraw() override;

    // The template plane.
    void LoadAll();
    void LoadByTypes(const std::vector<AirplaneType>& types);
    void RefreshDropdown(std::vector<int> ids);
    void SelectAirplane(int index);
    // Flies the chosen template in the battle view, in the preview that the plane edit panel keeps for it.
    void ShowSelectedAirplane();
    void HideAll();
    // The first `count` guns of the template are in use, the others not.
    void UpdateBulletSpawnerNumber(int count);
    // The preview of the chosen path, where the offset fields put it.
    void UpdatePathRender(int pathIndex);
    void UpdatePathRenderPosition();
    void UpdateView();
    // The plane the controls describe; empty when a field does not read.
    std::optional<StageEnemy> GetAirplaneInfoSnapshot() const;
    // Keeps the template plane in the panel's own slot.
    bool Save();
    void LoadSavedEnemy();
    void ReplaceSavedEnemy();
    void AddSavedEnemy();

    // The formation and the library.
    void SelectTeamType(int kind);
    void UpdateTeamData();
    void UpdateView(const WaveDataSaveItem& entry);
    std::optional<WaveDataSaveItem> GetTeamInfoSnapshot() const;
    void ReplaceTeamToJson();
    void SaveTeamAsNewToJson();
    void SaveTeamToJson();

    int EditingId() const;
    // The preview of the chosen template; empty without a plane edit panel.
    Ref<Airplane> EditingPlane() const;
    // The slot: the plane that the team is built from, kept apart from the stage.
    const StageEnemy& EditingInfo() const { return slot; }

    std::vector<int> ActiveIndices;
    Ref<Dropdown> AirplaneDropdown, StatSetDropdown, PathDropdown, ItemDropdown;
    Ref<Dropdown> SavedEnemyDropdown;
    Ref<Toggle> LoadAllInfoToggle;
    Ref<InputField> SavedEnemyName;
    Ref<Node> NumberFieldsNode;  // Holds one field for each entry of NumberFields.
    Ref<Dropdown> BulletSpawnerCountDropdown;
    Ref<Text> RecommendedBulletSpawnerText;
    Ref<Dropdown> TeamTypeDropdown;
    Ref<InputField> CountEnemyInput;
    std::vector<Ref<InputField>> extraParams;
    std::vector<Ref<Text>> extraParamCaptions;
    Ref<AutoGenerateStage> generator;
    Ref<qm::PathLineRender> PathLineRender;

private:
    Ref<InputField> Field(const NumberField& field) const;
    void ShowPlane(const StageEnemy& plane);
    void ShowSavedEnemies();
    std::vector<std::string> Parameters() const;
    Ref<AirplaneEditPanel> Planes() const;
    // The guns of the preview as the plane edit panel would store them, or the slot's.
    void TakeGuns(StageEnemy& plane) const;

    StageEnemy slot;
};

}  // namespace qm
