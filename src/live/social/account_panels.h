// The two popups that bind the game to a social account, and unbind it.
#pragma once

#include "engine/prelude.h"

namespace qm {

class RewardInviteLoginFB;
class UIController;

// Logs in, and restarts the game on the account's progress if that is another player's. The first login's
// reward is credited as the login ends, with no popup of its own.
class ConnectFBUIController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void LoginFacebook();

private:
    void OnLoggedIn(bool needReloadData);

    Ref<UIController> panel;
    Ref<Node> rewardFB;
    Ref<RewardInviteLoginFB> loginFB;
};

// Logs out. The progress on this device stays.
class LogOutFB : public Component {
public:
    void Describe(Fields& fields) override;

    void LogOut();
    void DisableBtn();

private:
    Ref<UIController> panel;
    Ref<Node> btnSaveAccount;
    Ref<Node> btnUnbind;
};

}  // namespace qm
