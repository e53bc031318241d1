// The player edit panel: which of the player's planes flies a test, at a typed level with no devices, what
// that level gives, and base health and attack typed in place of the level's.
#pragma once

#include <string>
#include <vector>

#include "tools/editor/hub/editor_panel.h"

namespace qm {

class InputField;
class Player;
class Text;

class PlayerEditPanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { ChangeSelectedPlayer(0); }
    void OnTestRestarted() override { ResetCurrentPlayerHealth(); }

    void ChangeSelectedPlayer(int delta);
    void RefreshPlayerInfo();
    void ApplyPlayerHealth();
    void ApplyPlayerAttack();
    void ResetCurrentPlayerHealth();

    Ref<Player> SelectedPlayer();

    std::vector<Ref<Player>> Players;  // By plane of the database; each made the first time it is chosen.
    int SelectedPlayerIndex = 0;

private:
    void ShowStatus(const std::string& term);

    Ref<InputField> PlayerLevelField, AttackField, HealthField;
    Ref<Text> BulletText, PlaneName, status;
};

}  // namespace qm
