/*
 * Pays social rewards into the player's money and fills the popup that announces them. Amounts
 * come from remote configuration through UpdateUIRewardInvite, which the Show methods call before
 * they decide whether there is anything to pay. Referral payments have two triggers: OnStart for
 * what is already due, and the GameServices signals for what falls due later. Friends who joined
 * are paid for only after the backend confirms the claim, the other rewards at once.
 */
#include "live/social/reward_invite_login.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/ui_controller.h"
#include "core/sound/play_default.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "services/backend/game_services.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

void ShowAmounts(SocialReward reward, Ref<Text> gems, Ref<Text> coins) {
    gems->SetText(Localize("Social/gems", {{"NUMBER GEMS", ToText(reward.gem, "N0")}}));
    coins->SetText(Localize("Social/coins", {{"NUMBER COINS", ToText(reward.coin, "N0")}}));
}

}  // namespace

QM_REGISTER(RewardInviteLoginFB);

void SocialReward::Describe(Fields& fields) {
    fields.Add("gem", gem);
    fields.Add("coin", coin);
}

// {2, 100} for 3 friends gives {6, 300}; a product too large saturates.
SocialReward SocialReward::Times(int count) const {
    return {SaturatingMultiply(gem, count), SaturatingMultiply(coin, count)};
}

void RewardInviteLoginFB::Describe(Fields& fields) {
    fields.Require("txtGemsInviteReward", txtGemsInviteReward);
    fields.Require("txtCoinsInviteReward", txtCoinsInviteReward);
    fields.Require("txtGemsLoginFB", txtGemsLoginFB);
    fields.Require("txtCoinsLoginFB", txtCoinsLoginFB);
    fields.Require("yourReward", yourReward);
    fields.Require("txtFreeGems", txtFreeGems);
    fields.Require("txtFreeCoins", txtFreeCoins);
    fields.Require("txtFriendsJoined", txtFriendsJoined);
    fields.Require("loginFB", loginFB);
    fields.Require("acceptInvition", acceptInvition);
    fields.Require("btnUnbindFB", btnUnbindFB);
    fields.Require("btnSaveAccount", btnSaveAccount);
    fields.Operation("UpdateUIRewardInvite", &RewardInviteLoginFB::UpdateUIRewardInvite);
}

void RewardInviteLoginFB::OnEnable() {
    const Ref<GameServices> services = GameServices::Instance();
    services->PendingDynamicLinkRewardChanged.Connect(this, &RewardInviteLoginFB::PayPendingReferral);
    services->UnclaimedReferralCountChanged.Connect(this, &RewardInviteLoginFB::PayJoinedFriends);
    RegisterListener(EventID::OnFacebookLoggedIn, this, &RewardInviteLoginFB::ActiveUnbindFB);
    // The settings have a login of their own, which announces only the new name.
    RegisterListener(EventID::OnPlayerChangeName, this, &RewardInviteLoginFB::ActiveUnbindFB);
    // A login made while this component was disabled didn't reach its listeners, so the buttons
    // are checked once directly.
    ActiveUnbindFB();
}

// Only now is the scene's controller there to put the popup on its stack.
void RewardInviteLoginFB::OnStart() {
    UpdateUIRewardInvite();
    PayPendingReferral();
    PayJoinedFriends();
}

void RewardInviteLoginFB::OnDisable() {
    RemoveListener(EventID::OnFacebookLoggedIn, this);
    RemoveListener(EventID::OnPlayerChangeName, this);
    const Ref<GameServices> services = GameServices::Instance();
    // The listeners are removed above this return, which skips the signals when the services no
    // longer exist.
    if (!services) return;
    services->PendingDynamicLinkRewardChanged.Disconnect(this);
    services->UnclaimedReferralCountChanged.Disconnect(this);
}

void RewardInviteLoginFB::UpdateUIRewardInvite() {
    const std::string referral = RemoteConfigManagerI::rewardInviteFriends();
    // With no text both rewards keep their amounts, zero at first, so IsNothing holds and the Show
    // methods leave the payment due. A text that can't be parsed also keeps the previous amounts.
    if (referral.empty()) return;
    referralReward = FromJsonText<SocialReward>(referral).value_or(referralReward);
    loginReward = FromJsonText<SocialReward>(RemoteConfigManagerI::rewardLoginReward()).value_or(loginReward);
    ShowAmounts(referralReward, txtGemsInviteReward, txtCoinsInviteReward);
    ShowAmounts(loginReward, txtGemsLoginFB, txtCoinsLoginFB);
}

void RewardInviteLoginFB::ShowLoginFBReward() {
    UpdateUIRewardInvite();
    if (loginReward.IsNothing()) return;
    GameData::CanReciveRewardLoginFB.Set(true);
    Collect(loginReward);
    FillPopup(loginReward, loginFB);
}

void RewardInviteLoginFB::ShowRefereralReward() {
    UpdateUIRewardInvite();
    if (referralReward.IsNothing()) return;
    // The flag is lowered before the money is paid: should that change lead back to
    // PayPendingReferral, it finds nothing pending and doesn't pay twice.
    GameServices::Instance()->SetPendingDynamicLinkReward(false);
    Collect(referralReward);
    FillPopup(referralReward, acceptInvition);
    yourReward->Show();
}

void RewardInviteLoginFB::ShowInviteFriendsReward(int friends) {
    UpdateUIRewardInvite();
    if (referralReward.IsNothing()) return;
    // The backend has counted the claim, so it is paid even if the menu has been left meanwhile.
    const auto pay = [self = Ref(this), each = referralReward, friends](bool claimed, int claimedCount) {
        if (!claimed) return;
        GameServices::Instance()->SetUnclaimedReferralCount(0);
        // The sum goes by the count the backend confirms, at the rate copied when the claim was
        // made, so a configuration change in between has no effect.
        const SocialReward reward = each.Times(claimedCount);
        Collect(reward);
        // Everything past this point touches the component's own widgets and needs it alive; the
        // payment above doesn't.
        if (!self) return;
        self->txtFriendsJoined->SetText(Localize("Social/friends joined", {{"NUMBER FRIEND", friends}}));
        self->FillPopup(reward, self->txtFriendsJoined->node);
        self->yourReward->Show();
    };
    GameServices::Instance()->ClaimReferralReward(friends, {WholeRun(), pay});
}

// Static, so the claim's callback can pay without a component. Each amount is floored at zero on
// its own: {5, -3} doesn't count as nothing, and it pays 5 gems and takes no gold.
void RewardInviteLoginFB::Collect(SocialReward reward) {
    PlayerPrefsManager::AddMoney(GameCurrencyType::Diamond, std::max(reward.gem, 0));
    PlayerPrefsManager::AddMoney(GameCurrencyType::Gold, std::max(reward.coin, 0));
}

// Works in one direction only: without a login the buttons stay as they are.
void RewardInviteLoginFB::ActiveUnbindFB() {
    if (!VexmoorPlayerPrefs::FacebookLoggedIn()) return;
    btnUnbindFB->SetActive(true);
    btnSaveAccount->SetActive(false);
}

void RewardInviteLoginFB::PayPendingReferral() {
    if (GameServices::Instance()->PendingDynamicLinkReward()) ShowRefereralReward();
}

void RewardInviteLoginFB::PayJoinedFriends() {
    const Ref<GameServices> services = GameServices::Instance();
    // A claim whose answer was lost is settled before any other is made.
    const int friends = services->OpenReferralClaim().value_or(services->UnclaimedReferralCount());
    // An open claim of 3 wins over 5 unclaimed friends, and a count of 0 makes no claim.
    if (friends > 0) ShowInviteFriendsReward(friends);
}

void RewardInviteLoginFB::FillPopup(SocialReward reward, Ref<Node> caption) {
    // The line equal to `caption` becomes active and the other two are switched off, whatever an
    // earlier reward left showing.
    for (const Ref<Node> line : {loginFB, acceptInvition, Ref<Node>(txtFriendsJoined->node)})
        line->SetActive(line == caption);
    txtFreeGems->SetText(ToText(reward.gem));
    txtFreeCoins->SetText(ToText(reward.coin));
    PlayEffect(SoundType::MultiDiamon);
}

}  // namespace qm
