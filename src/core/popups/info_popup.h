#pragma once

#include <optional>
#include <string>

#include "core/popups/ui_controller.h"

namespace qm {

class Button;
class MyButton;
class Text;

// What a message popup says and does. An absent text takes its default; an empty one hides its line.
struct InfoMessage {
    std::optional<std::string> title;
    std::optional<std::string> description;
    Action customAction;  // Without one there is no button.
    std::optional<std::string> customButtonText;
    bool customButtonCallHide = false;
    Action onHideAction;
    bool disableClose = false;  // Neither the close button nor the back key.
    bool isMoneyPopup = false;  // The button shows its currency.
};

// The shared message popup. It is made for one message, and destroys itself when it has been hidden.
//
//     InfoPopup::Open({.title = Localize("warning"), .description = Localize("no_internet")});
class InfoPopup : public Component {
public:
    static Ref<InfoPopup> Open(InfoMessage message);

    void Describe(Fields& fields) override;

    void Show(InfoMessage message);
    InfoPopup& SettingButtonPopup(float sizetext);

    Ref<UIController> panel;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<MyButton> customButton;
    Ref<Text> contentbuttonText;
    Ref<Button> closeButton;

private:
    void SetUpButton(const InfoMessage& message);
};

// Fills a line of a popup, or hides it when there is nothing to say.
void ShowLine(Ref<Text> line, const std::string& text);

}  // namespace qm
