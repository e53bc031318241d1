/*
 * Keeps an on/off state, shows it by activating one set of nodes and deactivating another, and
 * lets a ToggleGroup on the parent node hold its children to one choice. The group stores no
 * selection: selected() looks for the toggle that is on. Changes run through Toggle::Set, which
 * switches the others off before it announces its own.
 */
#include "engine/ui/toggle.h"

namespace qm {

QM_REGISTER(Toggle);
QM_REGISTER(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("isOn", on);
    fields.Add("whenOn", whenOn);
    fields.Add("whenOff", whenOff);
    fields.Add("onValueChanged", onValueChanged);
    fields.Operation("SetOn", &Toggle::SetOn);
    fields.Operation("SetOnWithoutNotify", &Toggle::SetOnWithoutNotify);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    ShowState();
}

void Toggle::OnTap(const PointerEvent&) {
    const Ref<ToggleGroup> group = OwnGroup();
    // In a group without allowSwitchOff, tapping the toggle that is on does nothing, so a choice
    // remains.
    if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

Ref<ToggleGroup> Toggle::OwnGroup() const {
    return node->Parent() ? node->Parent()->Get<ToggleGroup>() : nullptr;
}

void Toggle::Set(bool value, bool notify) {
    if (!ChangeTo(on, value)) return;
    // Looked up only when switching on, so the Set(false) calls below do not come back to the
    // group.
    const Ref<ToggleGroup> group = on ? OwnGroup() : nullptr;
    if (group) {
        for (const Ref<Toggle> other : group->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    ShowState();
    if (!notify) return;
    onValueChanged.Emit(on);
    // Tests `on` again because a listener of onValueChanged may have switched the toggle off
    // meanwhile.
    if (group && on) group->onSelected.Emit(group->selected());
}

void Toggle::ShowState() {
    for (const Ref<Node> part : whenOff) part->SetActive(!on);
    // Runs second, so a node in both lists follows whenOn.
    for (const Ref<Node> part : whenOn) part->SetActive(on);
}

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", allowSwitchOff);
    fields.Add("onSelected", onSelected);
    fields.Operation("Select", &ToggleGroup::Select);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles;
    for (Node* child : node->Children()) {
        const Ref<Toggle> toggle = child->Get<Toggle>();
        // Children about to be destroyed are left out, so they neither take up an index nor count
        // as selected.
        if (toggle && !child->IsDoomed()) toggles.push_back(toggle);
    }
    return toggles;
}

int ToggleGroup::selected() const {
    const std::vector<Ref<Toggle>> toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, [](Ref<Toggle> toggle) { return toggle->isOn(); });
    // Counts toggles, not children: with a label, A and B as children and B on, the result is 1.
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

}  // namespace qm
