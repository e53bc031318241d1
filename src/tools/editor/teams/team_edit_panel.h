// The team editor: a template plane, a formation, and the operations that make a team an entry of the wave
// library. The template plane is edited in a plane edit panel of the page's own, which keeps it in a slot
// apart from the stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/stage/stage_wave.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class AirplaneEditPanel;
class AutoGenerateStage;
class Dropdown;
class InputField;
class Text;

class TeamEditPanel : public EditorPanel {
public:
    static constexpr int kParameterFields = 5;
    static constexpr int kMostMembers = 200;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // The plane the template's controls describe; empty when a field does not read.
    std::optional<StageEnemy> GetAirplaneInfoSnapshot() const;
    // Keeps the template plane in the panel's own slot.
    bool Save();

    // The formation and the library.
    void SelectTeamType(int kind);
    void UpdateTeamData();
    void UpdateView(const WaveDataSaveItem& entry);
    std::optional<WaveDataSaveItem> GetTeamInfoSnapshot() const;
    void ReplaceTeamToJson();
    void SaveTeamAsNewToJson();
    void SaveTeamToJson();

    // The slot: the plane that the team is built from, kept apart from the stage.
    StageEnemy EditingInfo() const;

    Ref<AirplaneEditPanel> Plane;  // The template plane's form.
    Ref<Dropdown> TeamTypeDropdown;
    Ref<InputField> CountEnemyInput;
    std::vector<Ref<InputField>> extraParams;
    std::vector<Ref<Text>> extraParamCaptions;
    Ref<AutoGenerateStage> generator;

private:
    std::vector<std::string> Parameters() const;
    // The typed number of members; empty when it does not read, or asks for more than a wave can fly.
    std::optional<int> MemberCount() const;
};

}  // namespace qm
