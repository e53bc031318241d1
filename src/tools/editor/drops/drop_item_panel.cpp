/*
 * Shows the drop rules of the current difficulty as one row each and writes every accepted edit
 * straight into the rule. A row stores no rule, only its position, and Rule() looks it up through
 * the panel's Scene at each use. LoadDropItems destroys the old rows and creates new ones, giving
 * each its panel before UpdateView fills it. The size fields lengthen or shorten a rule's lists
 * and show or hide the matching controls.
 */
#include "tools/editor/drops/drop_item_panel.h"

#include "engine/base/format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/editor/drops/drop_rule_rules.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

namespace {

// A dropdown's position is cast to and from PowerUpType elsewhere in the row, so the order here
// has to match the enum's values, counted from 0.
std::vector<std::string> PowerUpNames() {
    std::vector<std::string> names;
    for (const PowerUpType type : EnumValues<PowerUpType>()) names.push_back(ToString(type));
    return names;
}

// Switches the control's parent, so whatever else sits in that holder appears and disappears with
// it.
void ShowHolder(const Ref<Node>& control, bool shown) {
    control->Parent()->SetActive(shown);
}

}  // namespace

QM_REGISTER(ItemDropItem);
QM_REGISTER(DropItemPanel);

// ---- A rule's row

void ItemDropItem::Describe(Fields& fields) {
    fields.Require("dropItemName", dropItemName);
    fields.Require("enemyIDSize", enemyIDSize);
    fields.Require("enemyID", enemyID);
    fields.Require("possibility", possibility);
    fields.Require("ratioHP", ratioHP);
    fields.Require("noPassCountSize", noPassCountSize);
    fields.Require("noPassCount", noPassCount);
    fields.Require("powerUpSize", powerUpSize);
    fields.Require("powerUp", powerUp);
    fields.Operation("OnCLickDeleteDropItem", &ItemDropItem::OnCLickDeleteDropItem);
}

void ItemDropItem::OnCreate() {
    enemyIDSize->onEndEdit.Connect(this, [this](const std::string& text) { OnEnemyIDSizeChange(text); });
    possibility->onEndEdit.Connect(this, [this](const std::string& text) { OnPossibilityChange(text); });
    ratioHP->onEndEdit.Connect(this, [this](const std::string& text) { OnRatioHPChange(text); });
    noPassCountSize->onEndEdit.Connect(this, [this](const std::string& text) { OnNoPassCountSizeChange(text); });
    powerUpSize->onEndEdit.Connect(this, [this](const std::string& text) { OnPowerUpSizeChange(text); });
    for (int k = 0; k < Count(enemyID); ++k) {
        // `k` is captured by value, so each input's handler knows which entry of the list it
        // edits.
        enemyID[k]->onEndEdit.Connect(this, [this, k](const std::string& text) { OnEnemyIDChange(k, text); });
    }
    for (int k = 0; k < Count(noPassCount); ++k) {
        noPassCount[k]->onEndEdit.Connect(this, [this, k](const std::string& text) { OnNoPassCountChange(k, text); });
    }
    for (int k = 0; k < Count(powerUp); ++k) {
        powerUp[k]->onValueChanged.Connect(this, [this, k](int value) { OnPowerUpChange(k, value); });
    }
}

// Needs `panel` and `dropItemIndex` to be set, and a current difficulty that has a rule at that
// position. Looking it up afresh avoids holding a reference across changes to the rules.
DropItems& ItemDropItem::Rule() const {
    return panel->Scene->CurrentDifficulty().dropItems.at(dropItemIndex);
}

// Fits a fixed set of inputs to a list of varying length: with five inputs and three values, the
// first three are filled and shown and the other two hidden.
void ItemDropItem::ShowList(const std::vector<Ref<InputField>>& inputs, const std::vector<int>& values) {
    for (int k = 0; k < Count(inputs); ++k) {
        ShowHolder(inputs[k]->node, k < Count(values));
        if (k < Count(values)) Numbers::Put(*inputs[k], values[k]);
    }
}

Ref<ItemDropItem> ItemDropItem::UpdateView(int index) {
    dropItemIndex = index;
    dropItemName->SetText(Format("DROPITEM {0}", index + 1));
    const DropItems& rule = Rule();
    Numbers::Put(*enemyIDSize, Count(rule.enemyID));
    Numbers::Put(*noPassCountSize, Count(rule.noPassCount));
    Numbers::Put(*powerUpSize, Count(rule.powerUp));
    Numbers::Put(*possibility, rule.possibility);
    Numbers::Put(*ratioHP, rule.ratioHP);
    ShowList(enemyID, rule.enemyID.items());
    ShowList(noPassCount, rule.noPassCount.items());
    // Every dropdown gets its options before the loop selects one, since a position means nothing
    // without them.
    StartPowerUpItem(-10);
    for (int k = 0; k < Count(powerUp); ++k) {
        ShowHolder(powerUp[k]->node, k < Count(rule.powerUp));
        if (k < Count(rule.powerUp)) powerUp[k]->SetValueWithoutNotify(static_cast<int>(rule.powerUp[k]));
    }
    return this;
}

// An index of -10 fills all the dropdowns; any other fills only the one at that position.
void ItemDropItem::StartPowerUpItem(int index) {
    for (int k = 0; k < Count(powerUp); ++k) {
        if (index == -10 || index == k) powerUp[k]->SetOptions(PowerUpNames());
    }
}

void ItemDropItem::ResizeNumbers(SharedList<int>& list, const std::vector<Ref<InputField>>& inputs,
                                 InputField& sizeField, const std::string& text) {
    const std::optional<int> size = Numbers::ReadInt(text);
    // Text that gives no number leaves the list as it was.
    if (!size) return;
    // The row has an input for each entry it can hold; a longer list could not be shown or edited.
    drop_rules::Resize(list, std::clamp(*size, 0, Count(inputs)), 0);
    ShowList(inputs, list.items());
    // Writes back the size really used, which may differ from what was typed: with five inputs, 9
    // becomes 5 and -2 becomes 0.
    Numbers::Put(sizeField, Count(list));
}

void ItemDropItem::OnEnemyIDSizeChange(const std::string& text) {
    ResizeNumbers(Rule().enemyID, enemyID, *enemyIDSize, text);
}

void ItemDropItem::OnNoPassCountSizeChange(const std::string& text) {
    ResizeNumbers(Rule().noPassCount, noPassCount, *noPassCountSize, text);
}

void ItemDropItem::OnPowerUpSizeChange(const std::string& text) {
    const std::optional<int> size = Numbers::ReadInt(text);
    if (!size) return;
    DropItems& rule = Rule();
    // Taken before the resize, because it tells new entries from old ones below. Growing from 2 to
    // 4 prepares dropdowns 2 and 3 and leaves the choices in 0 and 1 alone.
    const int before = Count(rule.powerUp);
    drop_rules::Resize(rule.powerUp, std::clamp(*size, 0, Count(powerUp)), PowerUpType::None);
    for (int k = 0; k < Count(powerUp); ++k) {
        ShowHolder(powerUp[k]->node, k < Count(rule.powerUp));
        if (k >= before && k < Count(rule.powerUp)) {
            StartPowerUpItem(k);
            // Sets the first option without raising onValueChanged, so preparing the dropdown does
            // not write to the rule.
            powerUp[k]->SetValueWithoutNotify(0);
        }
    }
    Numbers::Put(*powerUpSize, Count(rule.powerUp));
}

void ItemDropItem::OnEnemyIDChange(int entry, const std::string& text) {
    const std::optional<int> value = Numbers::ReadInt(text);
    // ShowList hides the inputs past the end of the list, which is what keeps `entry` within it.
    if (value) Rule().enemyID.at(entry) = *value;
}

void ItemDropItem::OnNoPassCountChange(int entry, const std::string& text) {
    const std::optional<int> value = Numbers::ReadInt(text);
    if (value) Rule().noPassCount.at(entry) = *value;
}

void ItemDropItem::OnPossibilityChange(const std::string& text) {
    const std::optional<float> value = Numbers::ReadFloat(text);
    if (value) Rule().possibility = *value;
}

void ItemDropItem::OnRatioHPChange(const std::string& text) {
    const std::optional<float> value = Numbers::ReadFloat(text);
    if (value) Rule().ratioHP = *value;
}

void ItemDropItem::OnPowerUpChange(int entry, int value) {
    DropItems& rule = Rule();
    // A dropdown beyond the rule's list has no entry to write to, so its change is dropped.
    if (entry < Count(rule.powerUp)) rule.powerUp.at(entry) = static_cast<PowerUpType>(value);
}

void ItemDropItem::OnCLickDeleteDropItem() {
    drop_rules::DeleteRule(*panel->Scene->EditingData, panel->Scene->DifficultyIndex(), dropItemIndex);
    // Rows know their rules by position, so a deletion calls for the whole panel to be drawn
    // again. It stays the last step because rebuilding the rows destroys this one as well.
    panel->Redraw();
}

// ---- The panel

void DropItemPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("ItemDropItemPrefab", ItemDropItemPrefab);
    fields.Require("ItemDropItemContainer", ItemDropItemContainer);
    fields.Operation("LoadDropItems", &DropItemPanel::LoadDropItems);
    fields.Operation("AddDropItem", &DropItemPanel::AddDropItem);
}

void DropItemPanel::OnCreate() {
    EditorPanel::OnCreate();
    // Lets code that holds Scene reach this panel.
    Scene->DropItemPanel = this;
}

void DropItemPanel::LoadDropItems() {
    for (const Ref<ItemDropItem>& row : ItemDropItems) {
        if (row) Destroy(row->node);
    }
    ItemDropItems.clear();
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    // The old rows are already gone by now, so without a difficulty the panel stays empty.
    if (!diff) return;
    // Only the number of rules is taken from `diff`; each row reads and edits its own through
    // Rule().
    for (int i = 0; i < Count(diff->dropItems); ++i) {
        const Ref<ItemDropItem> row = Instantiate(ItemDropItemPrefab, ItemDropItemContainer);
        // Must come before UpdateView, which reaches the rule through the panel.
        row->panel = this;
        row->UpdateView(i);
        row->node->SetActive(true);
        ItemDropItems.push_back(row);
    }
}

void DropItemPanel::AddDropItem() {
    // Without a current difficulty there is no list of rules to add to.
    if (!Scene->CurrentDifficultyOrNone()) return;
    drop_rules::AddRule(*Scene->EditingData, Scene->DifficultyIndex());
    LoadDropItems();
}

}  // namespace qm
