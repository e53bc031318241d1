#include "hangar/profile/name_popup.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/info_popup.h"
#include "core/widgets/my_button.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "hangar/widgets/spending.h"
#include "live/ranks/leaderboard_manager.h"
#include "services/backend/game_services.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

constexpr GameCurrency kRenamePrice{GameCurrencyType::Diamond, 10};

// The name has changed whether or not the popup, or the menu, is still there.
void SettleRename(bool isFree) {
    PlayerPrefsManager::playerNameChangeCount.Add(1);
    PostEvent(EventID::OnPlayerChangeName);
    LeaderboardManager::Instance()->currentUser = {VexmoorPlayerPrefs::PlayerId(),
                                                   VexmoorPlayerPrefs::PlayerName().value_or("")};
    if (!isFree) Spend(kRenamePrice, "gem_change_name", CategorizeName::change_name);
}

// The answer can come seconds after the wallet was asked, and the diamonds may have gone on something else
// meanwhile.
bool CanStillPay() {
    return PlayerPrefsManager::GetMoneyWithType(kRenamePrice.type) >= kRenamePrice.value;
}

// A new name that was not paid for is taken back, here and on the backend, and the player is told why.
void UndoRename(const std::string& previousName) {
    VexmoorPlayerPrefs::PlayerName.Set(previousName);
    GameServices::Instance()->PutNameBack(previousName);
    InfoPopup::Open({.title = ToUpper(Localize("not_enough_gem")) + "!",
                     .description = Localize("Profile/rename not paid")});
}

}  // namespace

QM_REGISTER(NamePopup);

void NamePopup::Describe(Fields& fields) {
    fields.Require("playerNameField", playerNameField);
    fields.Require("statSceneNameText", statSceneNameText);
    fields.Require("freeButton", freeButton);
    fields.Require("paidButton", paidButton);
    fields.Operation("OnChangePlayerName", &NamePopup::OnChangePlayerName);
    fields.Operation("FreeChangePlayerName", &NamePopup::FreeChangePlayerName);
    fields.Operation("PaidChangePlayerName", &NamePopup::PaidChangePlayerName);
    fields.Operation("ResetPlayerNameText", &NamePopup::ResetPlayerNameText);
}

void NamePopup::OnEnable() {
    const bool isFree = PlayerPrefsManager::playerNameChangeCount() == 0;
    freeButton->node->SetActive(isFree);
    paidButton->node->SetActive(!isFree);
    ShowPrice(*paidButton, kRenamePrice);
    priceButton = isFree ? freeButton : Ref<Button>(paidButton);
    priceButton->SetInteractable(false);
    playerNameField->SetTextWithoutNotify(VexmoorPlayerPrefs::PlayerName().value_or(""));
    ResetPlayerNameText();
}

std::string NamePopup::TypedName() const {
    return FirstCharacters(playerNameField->text(), Constants::NAME_LIMIT);
}

void NamePopup::OnChangePlayerName() {
    priceButton->SetInteractable(TypedName() != VexmoorPlayerPrefs::PlayerName().value_or(""));
    statSceneNameText->SetText(TypedName());
}

void NamePopup::ResetPlayerNameText() {
    statSceneNameText->SetText(VexmoorPlayerPrefs::PlayerName().value_or(""));
}

void NamePopup::Confirm(bool isFree) {
    if (awaitsAnswer || TypedName() == VexmoorPlayerPrefs::PlayerName()) return;
    if (IsBlank(TypedName())) {
        InfoPopup::Open({.title = "", .description = Localize("Profile/noti change name")});
    } else if (isFree) {
        Send(true);
    } else if (IsBlank(VexmoorPlayerPrefs::PlayerName().value_or(""))) {
        // No backend takes a blank name back, so a paid rename from one could not be undone if its answer
        // were lost or its diamonds gone. Only a backend that gave out a blank name leads here.
        InfoPopup::Open({.title = "", .description = Localize("general_error")});
    } else {
        IfAffordable(kRenamePrice, {this, [this] { Send(false); }});
    }
}

void NamePopup::Send(bool isFree) {
    awaitsAnswer = true;
    const auto onAnswer = [popup = Ref(this), previousName = VexmoorPlayerPrefs::PlayerName().value_or("")](
                              bool success, bool wasFree, const std::string&) {
        const bool settled = success && (wasFree || CanStillPay());
        if (settled) {
            SettleRename(wasFree);
        } else if (success) {
            UndoRename(previousName);
        }
        if (popup) popup->OnAnswered(settled);
    };
    LeaderboardManager::Instance()->UpdateNamePlayerToServer(isFree, {WholeRun(), onAnswer}, TypedName());
}

void NamePopup::OnAnswered(bool success) {
    awaitsAnswer = false;
    if (success) Get<UIController>()->Hide();
}

}  // namespace qm
