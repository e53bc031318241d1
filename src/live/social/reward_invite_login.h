#pragma once

#include "engine/prelude.h"

namespace qm {

class Text;
class UIController;

// The amounts of a social reward, as remote configuration writes them.
struct SocialReward {
    int gem = 0;
    int coin = 0;

    void Describe(Fields& fields);
    bool IsNothing() const { return gem <= 0 && coin <= 0; }
    SocialReward Times(int count) const;
};

// Pays what is due for logging in, for joining through a friend's link and for friends who joined through the
// player's, and shows the account button that fits. A reward whose amounts are unknown stays due.
class RewardInviteLoginFB : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateUIRewardInvite();
    // Pays at once, and fills the popup without opening it.
    void ShowLoginFBReward();
    void ShowRefereralReward();
    void ShowInviteFriendsReward(int friends);
    static void Collect(SocialReward reward);
    void ActiveUnbindFB();

private:
    void PayPendingReferral();
    void PayJoinedFriends();
    void FillPopup(SocialReward reward, Ref<Node> caption);

    SocialReward referralReward;
    SocialReward loginReward;

    Ref<Text> txtGemsInviteReward;
    Ref<Text> txtCoinsInviteReward;
    Ref<Text> txtGemsLoginFB;
    Ref<Text> txtCoinsLoginFB;

    Ref<UIController> yourReward;
    Ref<Text> txtFreeGems;
    Ref<Text> txtFreeCoins;
    Ref<Text> txtFriendsJoined;
    Ref<Node> loginFB;
    Ref<Node> acceptInvition;

    Ref<Node> btnUnbindFB;
    Ref<Node> btnSaveAccount;
};

}  // namespace qm
