/*
 * Shows friends as cells that can be ticked, invites the ticked ones, pays for them and keeps the
 * row of milestones current. Refresh is the hub: it runs on enabling, after a login and after an
 * invitation without an error, and starts a FriendListing whose result DisplayFBFriends turns into
 * cells. A change of selection ends in UpdateInviteInfo, which recomputes the counts from the
 * cells themselves. Amounts and limits come from DataManager, the rules from Invites.
 */
#include "live/social/invite_panel.h"

#include "core/popups/gift_popup.h"
#include "core/popups/info_popup.h"
#include "core/sound/play_default.h"
#include "core/util/display_format.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/web_image.h"
#include "live/ranks/rank_item.h"
#include "platform/social.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Only the paid part of the tally earns anything: with a daily reward of 10 and 2 of 4 fresh
// friends within the cap, the result is 20. The product saturates instead of overflowing.
GameCurrency PayFor(const Invites::Tally& tally) {
    const GameCurrency each = DataManager::Instance().inviteDailyReward;
    return {each.type, SaturatingMultiply(each.value, tally.paid)};
}

Picture IconOf(GameCurrency amount) {
    return DataManager::Instance().currencySprites.at(amount.type);
}

}  // namespace

QM_REGISTER(InviteFBItem);
QM_REGISTER(InviteFBPanel);

void InviteFBItem::Describe(Fields& fields) {
    GameItem::Describe(fields);
    fields.Require("button", button);
}

void InviteFBPanel::Describe(Fields& fields) {
    fields.Require("achvReward", achvReward);
    fields.Require("slider", slider);
    fields.Require("invitedText", invitedText);
    fields.Require("milestones", milestones);
    fields.Require("milestonePrefab", milestonePrefab);
    fields.Require("collectButton", collectButton);
    fields.Require("loginPanel", loginPanel);
    fields.Require("invitePanel", invitePanel);
    fields.Require("container", container);
    fields.Require("emptyNotice", emptyNotice);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("selectAllToggle", selectAllToggle);
    fields.Require("inviteButton", inviteButton);
    fields.Require("inviteCountText", inviteCountText);
    fields.Require("maxInvite", maxInvite);
    fields.Require("dailyReward", dailyReward);
    fields.Operation("TryLoginFB", &InviteFBPanel::TryLoginFB);
    fields.Operation("ToggleAll", &InviteFBPanel::ToggleAll);
    fields.Operation("InviteFBFriends", &InviteFBPanel::InviteFBFriends);
    fields.Operation("ReceiveInviteReward", &InviteFBPanel::ReceiveInviteReward);
}

void InviteFBPanel::Refresh() {
    UpdateAchvInviteRewardInfo();
    const bool loggedIn = Social::IsInitialized() && Social::IsLoggedIn();
    loginPanel->SetActive(!loggedIn);
    invitePanel->SetActive(loggedIn);
    collectButton->node->SetActive(loggedIn);
    inviteButton->node->SetActive(loggedIn);
    // Refresh passes itself as the callback, so it runs again after initialization and can then
    // take the logged-in path.
    if (!Social::IsInitialized()) Social::Initialize({this, &InviteFBPanel::Refresh});
    if (!loggedIn) return;
    // Assigning drops the earlier listing and its requests, so an old answer can't overwrite a
    // newer one. The cells on screen stay until DisplayFBFriends replaces them.
    listing = std::make_unique<FriendListing>(FriendListing::Done(this, &InviteFBPanel::DisplayFBFriends));
    UpdateInviteInfo();
}

void InviteFBPanel::TryLoginFB() {
    // An early tap initializes first and comes back here to log in.
    if (!Social::IsInitialized()) return Social::Initialize({this, &InviteFBPanel::TryLoginFB});
    Social::LogIn({FB_PERMISION}, {this, &InviteFBPanel::Refresh});
}

void InviteFBPanel::DisplayFBFriends(const std::vector<FacebookFriend>& friends) {
    // Cells and `items` are emptied together, because the buttons hold indices into `items`.
    container->DestroyChildren();
    items.clear();
    for (const FacebookFriend& person : friends) SetUpItem(person);
    emptyNotice->SetActive(friends.empty());
    UpdateInviteInfo();
}

void InviteFBPanel::SetUpItem(const FacebookFriend& person) {
    const Ref<InviteFBItem> item = Instantiate(itemPrefab, container);
    item->friendId = person.id;
    item->mainText->SetText(DisplayName(person.name));
    item->itemImage.As<WebImage>()->Load(person.avatar);
    item->SetSelected(true);
    // The index is taken before the push below, so the first cell gets 0 and each button matches
    // its cell's place in `items`.
    item->button->onClick.Connect(this, [this, index = Count(items)] { ToggleFriend(index); });
    items.push_back(item);
}

void InviteFBPanel::ToggleFriend(int index) {
    items.at(index)->SetSelected(!items.at(index)->isSelected());
    UpdateInviteInfo();
}

void InviteFBPanel::ToggleAll() {
    // The toggle keeps its old state throughout the loop, since only UpdateInviteInfo changes it,
    // so all cells get the same new value.
    for (const Ref<InviteFBItem> item : items) item->SetSelected(!selectAllToggle->isSelected());
    UpdateInviteInfo();
}

Invites::FriendIds InviteFBPanel::SelectedIds() const {
    Invites::FriendIds ids;
    for (const Ref<InviteFBItem> item : items) {
        if (item->isSelected()) ids.push_back(item->friendId);
    }
    return ids;
}

// Previews what the present selection would come to if sent now. The count includes the ticked
// friends: with 3 invited today, 5 others ticked and a cap of 20 it reads 8/20. It may pass the
// cap, while the pay stops there.
void InviteFBPanel::UpdateInviteInfo() {
    const Invites::FriendIds selected = SelectedIds();
    const Invites::Tally tally = Invites::TallyOf(selected);
    const int cap = DataManager::Instance().dailyInviteMax;
    selectAllToggle->SetSelected(selected.size() == items.size());
    maxInvite->SetActive(tally.totalToday >= cap);
    inviteCountText->SetText(Format("{0}/{1}", tally.totalToday, cap));
    const GameCurrency pay = PayFor(tally);
    dailyReward->mainText->SetText(ToFullNumberString(pay.value));
    dailyReward->itemImage->SetPicture(IconOf(pay));
    inviteButton->SetInteractable(!selected.empty());
}

void InviteFBPanel::InviteFBFriends() {
    Social::AppRequest({.message = Invites::FB_INVITE_TEXT, .recipients = SelectedIds()},
                       {this, &InviteFBPanel::OnInvited});
}

void InviteFBPanel::OnInvited(const Social::Result& result) {
    if (!result.error.empty()) {
        // The message comes from outside the game's own texts, so markup is off to show it
        // literally. Nothing is recorded or paid, and the selection stays.
        InfoPopup::Open({.title = "", .description = result.error})->descriptionText->SetMarkup(false);
        return;
    }
    // The tally has to come before Record: afterwards these friends are in today's list, and
    // TallyOf would find none of them fresh.
    const Invites::Tally tally = Invites::TallyOf(result.recipients);
    Invites::Record(result.recipients);
    if (tally.paid > 0) {
        const GameCurrency pay = PayFor(tally);
        GiftPopup::Open({MoneyGift::Make(pay.type, pay.value)});
    } else if (!result.recipients.empty()) {
        const bool tooMany = tally.fresh > DataManager::Instance().dailyInviteMax;
        InfoPopup::Open({.title = "",
                         .description = Localize(tooMany ? "invite_result_max" : "invite_result_duplicate")});
    }
    Refresh();
}

void InviteFBPanel::UpdateAchvInviteRewardInfo() {
    const std::vector<InviteGift>& gifts = DataManager::Instance().inviteGifts;
    const int collected = Saved::receivedInviteReward();
    const int reached = Invites::MilestonesReached();
    milestones->DestroyChildren();
    for (int i = 0; i < Count(gifts); ++i) {
        const Ref<GameItem> cell = Instantiate(milestonePrefab, milestones);
        cell->itemImage->SetPicture(IconOf(gifts[i].reward));
        cell->mainText->SetText(ToFullNumberString(gifts[i].reward.value));
        cell->uniqueCardText->SetText(ToText(gifts[i].inviteTotal));
        // With 1 collected and 3 reached, cell 0 is unavailable, cells 1 and 2 are highlighted and
        // later ones stay plain.
        cell->SetUnavailable(i < collected);
        cell->SetHighlight(i >= collected && i < reached);
    }

    // The number collected is also the index of the next gift. The clamp keeps the last gift on
    // display once all are collected: with 3 gifts and 3 collected, index 2.
    const InviteGift& next = gifts.at(std::clamp(collected, 0, Count(gifts) - 1));
    achvReward->mainText->SetText(ToFullNumberString(next.reward.value));
    achvReward->leftImage->SetPicture(IconOf(next.reward));
    const int invited = Count(Saved::inviteFriends());
    slider->SetMaxValue(static_cast<float>(next.inviteTotal));
    slider->SetValue(static_cast<float>(invited));
    invitedText->SetText(Format("{0:N0}/{1:N0}", invited, next.inviteTotal));
    collectButton->SetInteractable(Invites::CanCollect());
}

void InviteFBPanel::ReceiveInviteReward() {
    Invites::CollectMilestone();
    PlayEffect(SoundType::MultiCoin);
    // Several milestones can be due at once and a tap collects one, so the button may stay usable
    // after this.
    UpdateAchvInviteRewardInfo();
}

}  // namespace qm
