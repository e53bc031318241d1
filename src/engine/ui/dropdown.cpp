/*
 * Keeps a selected index into a list of texts and shows its text in the caption. Open builds the
 * list from two templates, one item for each choice, and takes the input focus. Picking an item,
 * tapping the button around the list, the Back key, new options and disabling all go through
 * Close, which destroys the list and releases the focus.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(Dropdown);

namespace {

constexpr float kListGap = 6;
constexpr float kNarrowestList = 320;

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("options", choices);
    fields.Add("value", selected);
    fields.Require("caption", caption);
    fields.Require("listTemplate", listTemplate);
    fields.Require("itemTemplate", itemTemplate);
    fields.Add("onValueChanged", onValueChanged);
    fields.Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    // Brings the index read from content into range and fills the caption, without raising the
    // signal.
    SetValueWithoutNotify(selected);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold indices into the old choices, so it goes first.
    Close();
    choices = std::move(options);
    SetValueWithoutNotify(selected);
}

void Dropdown::SetValue(int index) {
    const int before = selected;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the last selected, SetValue(9) stays at 2
    // and raises nothing.
    if (selected != before) onValueChanged.Emit(selected);
}

void Dropdown::SetValueWithoutNotify(int index) {
    selected = Clamp(index, 0, Count(choices) - 1);
    caption->SetText(SelectedOption());
}

void Dropdown::Open() {
    if (openList || choices.empty()) return;
    openList = Instantiate(listTemplate);
    openList->Get<Button>()->onClick.Connect(this, &Dropdown::Close);
    const Ref<ScrollView> list = openList->GetInChildren<ScrollView>();
    std::vector<Ref<Node>> items;
    for (int i = 0; i < Count(choices); ++i) items.push_back(AddItem(i, list->content->node));
    PlaceList(list->rect());
    // Comes last, once the items exist and the list has its width.
    list->JumpTo(items.at(selected));
    InputRouter::SetFocus(this);
}

Ref<Node> Dropdown::AddItem(int index, Ref<Node> parent) {
    const Ref<Node> item = Instantiate(itemTemplate, parent);
    item->name = choices.at(index);
    item->GetInChildren<Text>()->SetText(choices.at(index));
    item->Find("Selected")->SetActive(index == selected);
    item->Get<Button>()->onClick.Connect(this, [this, index] {
        // Closed first, so listeners to `onValueChanged` find the list already gone.
        Close();
        SetValue(index);
    });
    return item;
}

// Below the control where there is room, else above it.
void Dropdown::PlaceList(UiRect& list) {
    const Rect control = rect().ScreenBounds();
    list.SetWidth(std::max(control.size().x, kNarrowestList));
    const Vec2 half = list.size() / 2.0f;
    const float below = control.min.y - kListGap - half.y;
    // For a control from y = 100 to 160 and a list 300 high, `below` is 100 - 6 - 150 = -56, less
    // than the half height of 150, so the centre goes above, at 160 + 6 + 150 = 316.
    const Vec2 center(control.center().x, below >= half.y ? below : control.max.y + kListGap + half.y);
    list.node->SetPosition(glm::clamp(center, half, Screen::size() - half));
}

void Dropdown::Close() {
    if (!openList) return;
    // `openList` is emptied before the node is destroyed, so another Close does nothing.
    Destroy(std::exchange(openList, nullptr));
    InputRouter::ReleaseFocus(this);
}

void Dropdown::OnKeystroke(const Input::Keystroke& stroke) {
    if (stroke.text.empty() && stroke.key == Key::Back) Close();
}

}  // namespace qm
