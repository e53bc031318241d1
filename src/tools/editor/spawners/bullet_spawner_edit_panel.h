// The gun editor: every control writes straight into one live gun of the template in the battle view, so the
// next burst shows the change. The form is made from the gun table, a sub-panel for each kind of bullet and
// each move. It also keeps the library of gun presets.
#pragma once

#include <string>
#include <vector>

#include "tools/editor/hub/editor_panel.h"
#include "tools/editor/spawners/spawner_fields.h"

namespace qm {

class AirplaneEditPanel;
class Bullet;
class Dropdown;
class InputField;
class Text;
class Toggle;

class BulletSpawnerEditPanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Redraw() override { RebuildPresetList(); }

    void BeginEdit(Ref<BulletSpawner> spawner);
    // Lets go of the gun: the form waits for the next one.
    void EndEdit();
    void UpdateView();
    void DropdownBulletChanged(int index);
    void UpdateTypeMove(int value);
    // The handler of one control of the form.
    void UpdateField(const spawner_form::Field& field, const std::string& text);
    void UpdateToggle(const spawner_form::Field& field, bool on);
    void OnClickLoadReplaceSpawner();
    void OnClickSaveReplaceSpawner();
    void OnCLickSaveAddNewSpawner();

    Ref<BulletSpawner> EditingSpawner;
    // The plane panel whose plane the guns belong to; the enemy page's when none has claimed this editor.
    Ref<AirplaneEditPanel> planes;
    std::vector<Ref<Bullet>> listBullets;  // By bullet id.

private:
    void InitBullets();
    void BuildForm();
    void RebuildPresetList();
    void ShowMovePanel(BulletMoveType type);
    void Refresh();
    Ref<AirplaneEditPanel> Planes() const;

    Ref<Dropdown> spawnerDataDropDown;
    Ref<Dropdown> bulletPrefabDropdown;
    Ref<Dropdown> typeMove;
    Ref<InputField> presetName;
    Ref<Text> editingLabel;
    Ref<Node> fieldTemplate;
    Ref<Node> toggleTemplate;
    std::vector<Ref<Node>> subPanels;  // In the order of spawner_form::Panel.
    std::vector<Ref<Node>> editingOnly;  // What shows only while a gun is being edited,
    std::vector<Ref<Node>> idleOnly;     // and only while none is.

    std::vector<int> bulletChoices;  // The bullet id of each entry of the bullet list.
    std::vector<Ref<InputField>> fieldControls;  // By row of the gun table; empty for toggles.
    std::vector<Ref<Toggle>> toggleControls;     // By row; empty for fields.
};

// One gun of a boss's gun, listed by the boss editor.
class BulletSpawnerItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Bind(Ref<BulletSpawner> spawner, int number);
    void Edit();
    void ToggleInUse(bool state);

    Ref<BulletSpawner> Source;
    Ref<BulletSpawnerEditPanel> editor;
    Ref<AirplaneEditPanel> planes;

private:
    Ref<Toggle> InUseToggle;
    Ref<Text> label;
};

}  // namespace qm
