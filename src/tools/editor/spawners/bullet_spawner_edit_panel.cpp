/*
 * Edits one live gun through a form of dropdowns, text fields and toggles. OnCreate builds the
 * rows from the gun table and connects the handlers; BeginEdit then picks the gun, and UpdateView
 * copies its values into the controls. From there each handler writes its control's value straight
 * back into that gun, and returns without effect while no gun is picked. The two dropdowns also
 * decide which sub-panels show. Presets go the other way round: loading one writes the gun first
 * and redraws the form from it, while saving one stores the gun's data, saves the library and
 * redraws.
 */
#include "tools/editor/spawners/bullet_spawner_edit_panel.h"

#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_kinds.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/units/airplane.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/planes/airplane_edit_panel.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;
using spawner_form::Panel;

namespace {

// False for a null bullet as well, so callers may pass an empty choice.
bool IsLaser(const Ref<Bullet>& bullet) {
    return bullet && bullet.As<LaserBullet>();
}
bool IsShell(const Ref<Bullet>& bullet) {
    return bullet && bullet.As<PreBullet>();
}

}  // namespace

QM_REGISTER(BulletSpawnerEditPanel);
QM_REGISTER(BulletSpawnerItem);

void BulletSpawnerEditPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("spawnerDataDropDown", spawnerDataDropDown);
    fields.Require("bulletPrefabDropdown", bulletPrefabDropdown);
    fields.Require("typeMove", typeMove);
    fields.Require("presetName", presetName);
    fields.Require("editingLabel", editingLabel);
    fields.Require("fieldTemplate", fieldTemplate);
    fields.Require("toggleTemplate", toggleTemplate);
    fields.Require("subPanels", subPanels);
    fields.Add("editingOnly", editingOnly);
    fields.Add("idleOnly", idleOnly);
    fields.Operation("OnClickLoadReplaceSpawner", &BulletSpawnerEditPanel::OnClickLoadReplaceSpawner);
    fields.Operation("OnClickSaveReplaceSpawner", &BulletSpawnerEditPanel::OnClickSaveReplaceSpawner);
    fields.Operation("OnCLickSaveAddNewSpawner", &BulletSpawnerEditPanel::OnCLickSaveAddNewSpawner);
}

void BulletSpawnerEditPanel::OnCreate() {
    EditorPanel::OnCreate();
    // Checked before anything indexes subPanels, because the form addresses them by the numeric
    // value of Panel. A layout with one too few or too many stops here with an error instead of
    // filling the wrong sub-panel.
    if (Count(subPanels) != spawner_form::kPanelCount) {
        throw ContentError(fmt::format("subPanels: the gun form has {} sub-panels", spawner_form::kPanelCount));
    }
    InitBullets();
    std::vector<std::string> moves;
    for (const BulletMoveType move : EnumValues<BulletMoveType>()) moves.push_back(ToString(move));
    typeMove->SetOptions(std::move(moves));
    BuildForm();
    RebuildPresetList();

    bulletPrefabDropdown->onValueChanged.Connect(this, [this](int index) { DropdownBulletChanged(index); });
    typeMove->onValueChanged.Connect(this, [this](int value) { UpdateTypeMove(value); });
    // The form starts idle. The handlers connected above test EditingSpawner, so a change made
    // before the first BeginEdit writes to no gun.
    EndEdit();
}

// Fills two lists that must stay in step. listBullets has an entry for each id, null where the id
// has no node or no Bullet, so its index is the id. bulletChoices has an entry for each name in
// the dropdown. If id 1 of ids 0 to 2 has no bullet, listBullets holds three entries,
// bulletChoices is {0, 2}, and dropdown entry 1 means bullet 2.
void BulletSpawnerEditPanel::InitBullets() {
    DataManager& data = DataManager::Instance();
    listBullets.clear();
    bulletChoices.clear();
    std::vector<std::string> names;
    for (int id = 0; id < Count(data.listsBullet.bulletLists); ++id) {
        const Ref<Node> bullet = data.getBulletById(id);
        listBullets.push_back(bullet ? bullet->Get<Bullet>() : nullptr);
        // Runs after the push above, so a missing bullet still takes up its id in listBullets.
        if (!listBullets.back()) continue;
        bulletChoices.push_back(id);
        names.push_back(bullet->name);
    }
    bulletPrefabDropdown->SetOptions(std::move(names));
}

void BulletSpawnerEditPanel::BuildForm() {
    const auto rows = spawner_form::Fields();
    // Both lists get a slot for each row of the table, and a row fills one of them. The null in
    // the other tells UpdateView which control the row has.
    fieldControls.assign(rows.size(), nullptr);
    toggleControls.assign(rows.size(), nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const spawner_form::Field& field = rows[i];
        const Ref<Node> panel = subPanels.at(static_cast<int>(field.panel));
        // Rows go under the sub-panel's "Fields" child when it has one, otherwise directly under
        // the sub-panel.
        const Ref<Node> parent = panel->Find("Fields") ? panel->Find("Fields") : panel;
        const bool toggle = field.kind == spawner_form::Kind::Toggle;
        const Ref<Node> row = Instantiate(toggle ? toggleTemplate : fieldTemplate, parent);
        row->name = std::string(field.name);
        row->GetInChildren<Text>()->SetTerm("gun_" + std::string(field.name));
        row->SetActive(true);
        if (toggle) {
            toggleControls[i] = row->GetInChildren<Toggle>();
            // The handler keeps a reference to the table row. That holds because the rows live in
            // a constant table that lasts as long as the program; a table built on the fly would
            // leave the reference dangling.
            toggleControls[i]->onValueChanged.Connect(this, [this, &field](bool on) { UpdateToggle(field, on); });
        } else {
            fieldControls[i] = row->GetInChildren<InputField>();
            // Connected to the end of editing, so half-typed numbers do not reach the gun.
            fieldControls[i]->onEndEdit.Connect(this, [this, &field](const std::string& text) {
                UpdateField(field, text);
            });
        }
    }
}

void BulletSpawnerEditPanel::RebuildPresetList() {
    std::vector<std::string> names;
    for (const SpawnerDataSaveItem& item : Scene->SpawnerDataSave->spawnerDataSaveItems) names.push_back(item.name);
    // The choice is read before the options are replaced and put back without notice, so a rebuild
    // keeps the same position in the list. It keeps the index, not the name.
    const int chosen = spawnerDataDropDown->value();
    spawnerDataDropDown->SetOptions(std::move(names));
    spawnerDataDropDown->SetValueWithoutNotify(chosen);
}

// May return null when no panel has claimed this editor and the scene has none, so callers test
// the result.
Ref<AirplaneEditPanel> BulletSpawnerEditPanel::Planes() const {
    if (planes) return planes;
    return Scene->AirplaneEditPanel ? Scene->AirplaneEditPanel.As<AirplaneEditPanel>() : nullptr;
}

void BulletSpawnerEditPanel::BeginEdit(Ref<BulletSpawner> spawner) {
    EditingSpawner = spawner;
    // A null spawner gives the idle look here, but UpdateView then returns at once and the
    // sub-panels stay as they were; EndEdit is what hides them.
    for (const Ref<Node>& shown : editingOnly) shown->SetActive(static_cast<bool>(spawner));
    for (const Ref<Node>& hidden : idleOnly) hidden->SetActive(!spawner);
    UpdateView();
}

void BulletSpawnerEditPanel::EndEdit() {
    EditingSpawner = nullptr;
    for (const Ref<Node>& panel : subPanels) panel->SetActive(false);
    for (const Ref<Node>& hidden : editingOnly) hidden->SetActive(false);
    for (const Ref<Node>& shown : idleOnly) shown->SetActive(true);
    editingLabel->SetTerm("editor_gun_none");
}

void BulletSpawnerEditPanel::UpdateView() {
    if (!EditingSpawner) return;
    const Ref<Airplane> host = EditingSpawner->airplane;
    editingLabel->SetText(Format("{0}: {1}", host ? host->node->name : std::string("?"), EditingSpawner->node->name));

    int choice = 0;
    for (int i = 0; i < Count(bulletChoices); ++i) {
        if (listBullets[bulletChoices[i]] == EditingSpawner->bulletPrefab) choice = i;
    }
    // The bullet goes before the move. Its handler shows the sub-panels for the bullet together
    // with the move stored in the gun, and the handler of the move then reads the chosen bullet
    // from this dropdown.
    if (!bulletChoices.empty()) Numbers::SetForceEvent(*bulletPrefabDropdown, choice);
    Numbers::SetForceEvent(*typeMove, static_cast<int>(EditingSpawner->typeMove));

    const auto rows = spawner_form::Fields();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Filled without notice, so that showing a gun does not run the handlers that write to it.
        if (fieldControls[i]) fieldControls[i]->SetTextWithoutNotify(spawner_form::Text(*EditingSpawner, rows[i]));
        if (toggleControls[i]) toggleControls[i]->SetOnWithoutNotify(spawner_form::IsOn(*EditingSpawner, rows[i]));
    }
    RebuildPresetList();
}

// The index is a position in the dropdown, not a bullet id; bulletChoices turns it into one. The
// bullet is stored in the gun before the sub-panels are chosen, and all of them are set, so those
// of the previous bullet disappear.
void BulletSpawnerEditPanel::DropdownBulletChanged(int index) {
    if (!EditingSpawner || index < 0 || index >= Count(bulletChoices)) return;
    const Ref<Bullet> bullet = listBullets[bulletChoices[index]];
    EditingSpawner->bulletPrefab = bullet;
    const auto visible = spawner_form::VisiblePanels(IsLaser(bullet), IsShell(bullet), EditingSpawner->typeMove);
    for (int i = 0; i < spawner_form::kPanelCount; ++i) subPanels[i]->SetActive(visible[i]);
    Log::Info("3");
}

void BulletSpawnerEditPanel::ShowMovePanel(BulletMoveType type) {
    for (const Panel move : {Panel::FindTarget, Panel::SlowFast, Panel::Boomerang, Panel::Ziczac}) {
        // MovePanel gives an empty value for a move without settings. That equals none of the
        // four, so all four are hidden.
        subPanels[static_cast<int>(move)]->SetActive(spawner_form::MovePanel(type) == move);
    }
}

// The move is stored in the gun whatever the bullet is; the bullet matters just for which
// sub-panels show.
void BulletSpawnerEditPanel::UpdateTypeMove(int value) {
    if (!EditingSpawner) return;
    EditingSpawner->typeMove = static_cast<BulletMoveType>(value);
    const int choice = bulletPrefabDropdown->value();
    const Ref<Bullet> bullet = choice >= 0 && choice < Count(bulletChoices) ? listBullets[bulletChoices[choice]] : nullptr;
    // A beam or a shell has no move of its own; its sub-panels stay as they are.
    if (IsLaser(bullet) || IsShell(bullet)) return;
    ShowMovePanel(EditingSpawner->typeMove);
}

void BulletSpawnerEditPanel::UpdateField(const spawner_form::Field& field, const std::string& text) {
    // Text that Write refuses leaves the gun as it was and also skips the call to Fire below.
    if (!EditingSpawner || !spawner_form::Write(*EditingSpawner, field, text)) return;
    // The delay is the one field that needs more than the write: the plane carrying the gun gets a
    // Fire call. The test is by the row's name, so renaming that row in the table would silently
    // drop this step.
    if (field.name == "delay" && EditingSpawner->airplane) EditingSpawner->airplane->Fire(false);
}

void BulletSpawnerEditPanel::UpdateToggle(const spawner_form::Field& field, bool on) {
    if (EditingSpawner) spawner_form::SetToggle(*EditingSpawner, field, on);
}

void BulletSpawnerEditPanel::Refresh() {
    // Saves before redrawing; UpdateView then rebuilds the preset list, which brings in new and
    // renamed presets.
    Scene->SaveSpawnerData();
    UpdateView();
    if (const Ref<AirplaneEditPanel> form = Planes()) form->ShowSelectedAirplane();
}

void BulletSpawnerEditPanel::OnClickLoadReplaceSpawner() {
    const auto& presets = Scene->SpawnerDataSave->spawnerDataSaveItems;
    const int chosen = spawnerDataDropDown->value();
    // A preset can exist without data, so the pointer is tested along with the index.
    if (!EditingSpawner || chosen < 0 || chosen >= Count(presets) || !presets[chosen].spawnerData) return;
    const BulletSpawnerData& preset = *presets[chosen].spawnerData;
    const Ref<Node> bullet = DataManager::Instance().getBulletById(preset.bulletPrefabID);
    // Whether the bullet is a laser is taken from the preset, not from the gun, since it decides
    // which of the gun's move settings survive the load.
    spawner_form::ApplyPreset(*EditingSpawner, preset, bullet && bullet->Get<LaserBullet>());
    UpdateView();
    if (const Ref<AirplaneEditPanel> form = Planes()) form->ShowSelectedAirplane();
}

void BulletSpawnerEditPanel::OnClickSaveReplaceSpawner() {
    auto& presets = Scene->SpawnerDataSave->spawnerDataSaveItems;
    const int chosen = spawnerDataDropDown->value();
    if (!EditingSpawner || chosen < 0 || chosen >= Count(presets)) return;
    // A gun whose bullet the database cannot name gives an empty preset.
    if (!Numbers::IsBlank(presetName->text())) presets[chosen].name = presetName->text();
    presets[chosen].spawnerData = EditingSpawner->SaveDataBulletSpawner();
    Refresh();
}

void BulletSpawnerEditPanel::OnCLickSaveAddNewSpawner() {
    if (!EditingSpawner) return;
    auto& presets = Scene->SpawnerDataSave->spawnerDataSaveItems;
    presets.push_back({presetName->text(), EditingSpawner->SaveDataBulletSpawner()});
    spawnerDataDropDown->SetValueWithoutNotify(Count(presets) - 1);
    Refresh();
    // Chosen again now that Refresh has rebuilt the options. With three presets before, the new
    // one is entry 3, which the dropdown did not yet list at the first call.
    spawnerDataDropDown->SetValueWithoutNotify(Count(presets) - 1);
}

// ---- A boss gun's row

void BulletSpawnerItem::Describe(Fields& fields) {
    fields.Require("InUseToggle", InUseToggle);
    fields.Require("label", label);
    fields.Operation("Edit", &BulletSpawnerItem::Edit);
}

// The spawner must not be null, as its state is read at once. A row can be bound again to another
// gun.
void BulletSpawnerItem::Bind(Ref<BulletSpawner> spawner, int number) {
    Source = spawner;
    label->SetText(Format("{0}", number));
    InUseToggle->SetOnWithoutNotify(spawner->InUse());
    // Drops the handler of an earlier Bind; otherwise each rebinding would add one more call of
    // ToggleInUse for a single click.
    InUseToggle->onValueChanged.Clear();
    InUseToggle->onValueChanged.Connect(this, [this](bool on) { ToggleInUse(on); });
}

void BulletSpawnerItem::Edit() {
    if (!Source || !editor) return;
    editor->BeginEdit(Source);
    // Marks the gun's own muzzle node if it has one, otherwise the gun's node.
    if (planes) planes->MarkMuzzle(Source->bulletPosition ? Source->bulletPosition : Source->node);
}

void BulletSpawnerItem::ToggleInUse(bool state) {
    if (Source) Source->SetInUse(state);
}

}  // namespace qm
