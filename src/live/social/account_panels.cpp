/*
 * Runs the login and logout popups of the social account. A login closes its popup, fetches the
 * account's progress and restarts the game if that is needed, then announces the login and pays
 * the reward. A logout changes the popup only once it has succeeded.
 */
#include "live/social/account_panels.h"

#include "core/coroutine_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/ui_controller.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "live/social/reward_invite_login.h"
#include "services/backend/account_binding.h"
#include "services/backend/game_profile_manager.h"

namespace qm {
namespace {

constexpr int kStartUpScene = 0;

// The panel is hidden by now, so the wait runs on a host that lasts.
void RestartGame() {
    CoroutineHelper::Instance()->PlayCoroutineRT({WholeRun(), [] { Scenes::Load(kStartUpScene); }}, 0);
}

}  // namespace

QM_REGISTER(ConnectFBUIController);
QM_REGISTER(LogOutFB);

void ConnectFBUIController::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("rewardFB", rewardFB);
    fields.Require("loginFB", loginFB);
    fields.Operation("LoginFacebook", &ConnectFBUIController::LoginFacebook);
}

void ConnectFBUIController::OnEnable() {
    // Despite its name, the flag is false while the reward is still to be had: the offer shows,
    // and OnLoggedIn pays, only then.
    rewardFB->SetActive(!GameData::CanReciveRewardLoginFB());
}

void ConnectFBUIController::LoginFacebook() {
    FacebookHelper::Instance().Login({}, {this, &ConnectFBUIController::OnLoggedIn});
}

void ConnectFBUIController::OnLoggedIn(bool needReloadData) {
    panel->Hide();
    if (needReloadData) {
        PlayerPrefsManager::ProfileConnected.Set(false);
        // The restart waits for the loaded progress to be applied. The callback belongs to the
        // whole run, not to this popup, which is hidden by now.
        GameProfileManagerSO::Instance().LoadAndApplyData({WholeRun(), RestartGame});
    }
    PostEvent(EventID::OnFacebookLoggedIn);
    // Sent after each login, as the account may bring another name; the rank screen then reloads
    // its boards.
    PostEvent(EventID::OnPlayerChangeName);
    if (!GameData::CanReciveRewardLoginFB()) loginFB->ShowLoginFBReward();
}

void LogOutFB::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Add("btnSaveAccount", btnSaveAccount);
    fields.Add("btnUnbind", btnUnbind);
    fields.Operation("LogOut", &LogOutFB::LogOut);
}

void LogOutFB::LogOut() {
    const auto finish = [this](bool loggedOut) {
        // After a failed logout the popup stays open with its buttons unchanged.
        if (loggedOut) DisableBtn();
    };
    FacebookHelper::Instance().Logout({this, finish});
}

void LogOutFB::DisableBtn() {
    btnSaveAccount->SetActive(true);
    btnUnbind->SetActive(false);
    panel->Hide();
}

}  // namespace qm
