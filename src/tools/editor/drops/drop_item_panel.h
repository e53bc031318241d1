// The drop-rule editor: a row for each scripted drop of the difficulty under edit, each field written into
// the stage as it is typed.
#pragma once

#include <string>
#include <vector>

#include "data/stage/stage_data.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Dropdown;
class InputField;
class Text;

class ItemDropItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<ItemDropItem> UpdateView(int index);
    void StartPowerUpItem(int index);

    void OnEnemyIDSizeChange(const std::string& text);
    void OnEnemyIDChange(int entry, const std::string& text);
    void OnPossibilityChange(const std::string& text);
    void OnRatioHPChange(const std::string& text);
    void OnNoPassCountSizeChange(const std::string& text);
    void OnNoPassCountChange(int entry, const std::string& text);
    void OnPowerUpSizeChange(const std::string& text);
    void OnPowerUpChange(int entry, int value);
    void OnCLickDeleteDropItem();

    Ref<EditorPanel> panel;
    int dropItemIndex = 0;

private:
    // The rule in the stage; raises when the difficulty no longer has it.
    DropItems& Rule() const;
    void ShowList(const std::vector<Ref<InputField>>& inputs, const std::vector<int>& values);
    // Resizes one of the rule's number lists to a typed size, as far as the row has inputs for.
    void ResizeNumbers(SharedList<int>& list, const std::vector<Ref<InputField>>& inputs, InputField& sizeField,
                       const std::string& text);

    Ref<Text> dropItemName;
    Ref<InputField> enemyIDSize, possibility, ratioHP, noPassCountSize, powerUpSize;
    std::vector<Ref<InputField>> enemyID, noPassCount;
    std::vector<Ref<Dropdown>> powerUp;
};

class DropItemPanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { LoadDropItems(); }
    void Redraw() override { LoadDropItems(); }

    void LoadDropItems();
    void AddDropItem();

    std::vector<Ref<ItemDropItem>> ItemDropItems;

private:
    Ref<ItemDropItem> ItemDropItemPrefab;
    Ref<Node> ItemDropItemContainer;
};

}  // namespace qm
