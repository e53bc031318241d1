// The enemy panel: a row for each enemy template, with the stat sets that the difficulty under edit gives
// it, and the difficulty's attack and health multipliers.
#pragma once

#include <string>
#include <vector>

#include "data/stage/enemy_stats.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class BaseEnemyData;
class EnemyPanel;
class InputField;
class Text;

// One row of the panel. It stores no stats of its own, only the id and index that lead to the
// shared record, so an edit needs no separate step to save it.
class EnemyItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<EnemyItem> Bind(int id);
    void UpdateView();
    void UpdateCalculatedStats();
    // Also puts the text in the level field, which lets ApplyLevelToAll show the common level in
    // each row.
    void UpdateCalculatedStats(const std::string& levelText);
    void UpdateDamage(const std::string& text);
    void UpdateHP(const std::string& text);
    void UpdateSpeed(const std::string& text);
    void UpdateLevel(const std::string& text);
    void AddSet();
    void DeleteSet();
    // Neither step checks the ends, since ShowSet limits the index.
    void NextSet() { ShowSet(CurrentStatSetIndex + 1); }
    void PreviousSet() { ShowSet(CurrentStatSetIndex - 1); }
    void ShowSet(int index);
    void ToggleInfo();

    const std::string& title() const { return name; }
    Ref<Node> InfoGroup;
    Ref<EnemyPanel> panel;
    int SourceID = 0;
    // -1 is the base set, 0 and up are the difficulty's sets for SourceID. It can point past the
    // list after a change of difficulty, until ShowSet corrects it.
    int CurrentStatSetIndex = -1;

private:
    std::shared_ptr<EnemyStatSet> CurrentSet() const;

    std::string name;
    Ref<Text> titleText, IDText, SetNameText, CalculatedATKText, CalculatedHPText;
    Ref<InputField> dama, hp, speed, level;
    Ref<Node> NextSetButton, PreviousSetButton;
};

// Owns the rows and handles what concerns the whole difficulty.
class EnemyPanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { Redraw(); }
    void Redraw() override;
    // Load only adds missing rows, so the old ones must go before it can build the list anew.
    void OnStageLoaded() override { ClearEnemyItems(); }

    void Load();
    void UpdateAllCalculateStats();
    void ClearEnemyItems();
    void ResetStatSetIndices();
    void CollapseAllItems();
    void FilterEnemyItemsByName(const std::string& name);
    void ApplyLevel(int id, int setIndex, int level);
    void ApplyLevelToAll();
    void UpdateATKMultiplayer(const std::string& text);
    void UpdateHPMultiplayer(const std::string& text);
    void FillAndRepairSets();

    // Their number tells Load which entries of the base table still need a row.
    std::vector<Ref<EnemyItem>> EnemyItems;

private:
    Ref<BaseEnemyData> baseEnemyData;  // The sheet of suggested stats that levels fill sets from.
    Ref<EnemyItem> EnemyItemPrefab;
    Ref<Node> EnemyItemContainer;
    Ref<InputField> ATKPercentModifierField, HPPercentModifierField, levelField, filterField;
};

}  // namespace qm
