/*
 * Shows one notice at a time for a period that grows with its text, then fades it out and destroys
 * it. Init records the notice in the static `current`, through which the next one finds and
 * removes it.
 */
#include "core/popups/popup_quick_notification.h"

#include "data/data_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

// A text of 50 characters stays for 1.5 + 50 * 0.03 = 3 seconds.
constexpr float kLeastSeconds = 1.5f;
constexpr float kSecondsPerCharacter = 0.03f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

QM_REGISTER(PopupQuickNotification);

Ref<PopupQuickNotification> PopupQuickNotification::Open(std::string_view text) {
    const auto notice =
        Instantiate(DataManager::Instance().popupQuickNotification.ref())->Get<PopupQuickNotification>();
    notice->Init(text);
    return notice;
}

void PopupQuickNotification::Describe(Fields& fields) {
    fields.Require("mainPanel", mainPanel);
    fields.Require("notiTxt", notiTxt);
}

void PopupQuickNotification::Init(std::string_view text) {
    // The second test keeps a repeated Init from destroying its own notice.
    if (current && current != this) Destroy(current->node);
    current = this;
    notiTxt->SetText(text);
    mainPanel->SetActive(true);
    Run(Linger(kLeastSeconds + kSecondsPerCharacter * CharacterCount(text)));
}

Routine PopupQuickNotification::Linger(float seconds) {
    // The fade in is not awaited, so its 0.2 seconds count towards `seconds`; the fade out comes
    // on top.
    Tween::Fade(node, 1, kFadeSeconds).Unscaled();
    co_await RealSeconds(seconds);
    Tween::Fade(node, 0, kFadeSeconds).Unscaled().OnComplete({this, [this] { Destroy(node); }});
}

}  // namespace qm
