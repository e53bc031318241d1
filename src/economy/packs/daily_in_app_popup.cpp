/*
 * Covers a first shortage of a currency with a package that the player can take or decline. Show
 * fills the popup and keeps the caller's callback; both buttons end in Answer, which pays if asked
 * to, reports and hides, and hiding destroys the node.
 */
#include "economy/packs/daily_in_app_popup.h"

#include "core/popups/ui_controller.h"
#include "core/util/display_format.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

namespace Saved = PlayerPrefsManager;

void InAppPackage::Describe(Fields& fields) {
    fields.Add("thumbnail", thumbnail);
    fields.Require("value", value);
}

QM_REGISTER(DailyInAppPopup);

void DailyInAppPopup::Describe(Fields& fields) {
    fields.Require("descriptionText", descriptionText);
    fields.Require("thumbImage", thumbImage);
    fields.Require("numberText", numberText);
    fields.Add("doneButton", doneButton);
    fields.Require("panel", panel);
    fields.Require("packages", packages);
    fields.Operation("Grant", [this] { Answer(true); });
    fields.Operation("Done", [this] { Answer(false); });
}

void DailyInAppPopup::Show(GameCurrencyType shortType, int shortOf, Callback<bool> answer) {
    type = shortType;
    // Answer compares this with the whole balance, so it has to be the full price and not the
    // missing part.
    require = shortOf;
    resultBlock = std::move(answer);
    switch (type) {
        case GameCurrencyType::Energy: descriptionText->SetTerm("first_not_enough_energy"); break;
        case GameCurrencyType::Diamond: descriptionText->SetTerm("first_not_enough_gem"); break;
        case GameCurrencyType::Gold: descriptionText->SetTerm("first_not_enough_coin"); break;
        default: break;
    }
    const InAppPackage& package = packages.at(type);
    thumbImage->SetPicture(package.thumbnail);
    numberText->SetText(ToFullNumberString(package.value));
    // Connected before Show, so that the handler is in place whenever the panel is hidden.
    panel->onHide.Connect(this, [this] { Destroy(node); });
    panel->Show();
}

// Hiding the panel takes its buttons away; the flag keeps a tap of the same frame from granting again.
void DailyInAppPopup::Answer(bool granted) {
    if (answered) return;
    answered = true;
    if (granted) Saved::AddMoney(type, packages.at(type).value);
    // Read after the money is added: with 30 owned, 20 granted and a price of 50, the answer is
    // true. Declining gives false whatever the balance.
    resultBlock(granted && Saved::GetMoneyWithType(type) >= require);
    panel->Hide();
}

}  // namespace qm
