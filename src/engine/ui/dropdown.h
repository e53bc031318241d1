#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace qm {

class Text;

// Shows one of several texts, and opens a list of them all when it is tapped.
class Dropdown : public Control, public KeyHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    const std::vector<std::string>& options() const { return choices; }
    // The selection stays where it is, as far as the new list reaches; nothing is raised.
    void SetOptions(std::vector<std::string> options);
    int value() const { return selected; }
    // Keeps the index within the list, and raises `onValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Empty when there are no options.
    std::string SelectedOption() const { return choices.empty() ? "" : choices.at(selected); }

    void Open();
    void Close();
    void OnKeystroke(const Input::Keystroke& stroke) override;

    Signal<int> onValueChanged;

protected:
    void OnTap(const PointerEvent&) override { Open(); }

private:
    Ref<Node> AddItem(int index, Ref<Node> parent);
    void PlaceList(UiRect& list);

    std::vector<std::string> choices;
    int selected = 0;
    Ref<Text> caption;
    Ref<Node> listTemplate;  // A button over the whole screen, with a ScrollView below it.
    Ref<Node> itemTemplate;  // A button with a Text, and a node "Selected" to mark the current option.
    Ref<Node> openList;
};

}  // namespace qm
