/*
 * Builds a one-message popup from an InfoMessage: texts first, then the optional button, then the
 * handler that destroys the node when the panel has hidden. The panel is shown last, when
 * everything is wired. Each Show adds handlers without removing earlier ones, so a popup is meant
 * to be shown once.
 */
#include "core/popups/info_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(InfoPopup);

void ShowLine(Ref<Text> line, const std::string& text) {
    line->SetText(text);
    line->node->SetActive(!text.empty());
}

Ref<InfoPopup> InfoPopup::Open(InfoMessage message) {
    const Ref<InfoPopup> popup = Instantiate(DataManager::Instance().infoPopupPrefab.ref())->Get<InfoPopup>();
    popup->Show(std::move(message));
    return popup;
}

void InfoPopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("titleText", titleText);
    fields.Require("descriptionText", descriptionText);
    fields.Require("customButton", customButton);
    fields.Require("contentbuttonText", contentbuttonText);
    fields.Require("closeButton", closeButton);
}

void InfoPopup::Show(InfoMessage message) {
    // An absent title becomes the default, while an empty string is kept and makes ShowLine hide
    // the line.
    ShowLine(titleText, message.title.value_or(Localize("congrat")));
    // The ribbon that carries the title would look broken without one.
    titleText->node->Parent()->SetActive(!titleText->IsEmpty());
    ShowLine(descriptionText, message.description.value_or(Localize("got_gift")));
    SetUpButton(message);
    closeButton->node->SetActive(!message.disableClose);

    panel->onHide.Connect(this, [this, onHideAction = message.onHideAction] {
        Destroy(node);
        PostEvent(EventID::OnNewPopupHide, panel->node);
        onHideAction();
    });
    panel->Show();
    // This event puts the node on the SceneController's stack, which the back key closes from, so
    // a popup that must stay open does not post it. The hide event is posted either way, since the
    // stack ignores a node it does not hold.
    if (!message.disableClose) PostEvent(EventID::OnNewPopupShow, panel->node);
}

void InfoPopup::SetUpButton(const InfoMessage& message) {
    customButton->node->SetActive(static_cast<bool>(message.customAction));
    if (!message.customAction) return;

    contentbuttonText->SetText(message.customButtonText.value_or(ToUpper(Localize("claim"))));
    customButton->leftImage->node->Parent()->SetActive(message.isMoneyPopup);
    customButton->onClick.Connect(message.customAction);
    // The action is connected first, so it runs before the panel starts to hide. With disableClose
    // set the button never hides the popup, even when customButtonCallHide asks for it.
    if (message.customButtonCallHide && !message.disableClose) {
        customButton->onClick.Connect(this, [this] { panel->Hide(); });
    }
}

// Changes the button's text after Open has filled it, and returns the popup so that calls can be
// chained.
InfoPopup& InfoPopup::SettingButtonPopup(float sizetext) {
    contentbuttonText->SetBestFit(false);
    contentbuttonText->SetFontSize(sizetext);
    return *this;
}

}  // namespace qm
