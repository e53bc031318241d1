/*
 * Declares the invitation screen and its friend cells. The panel's scene references fall into two
 * groups: the milestone row with its collect button, and the friend list with its selection and
 * invite controls. What is selected lives in the cells, and SelectedIds reads it from there when
 * needed.
 */
#pragma once

#include <memory>

#include "core/widgets/game_item.h"
#include "live/social/friend_listing.h"
#include "live/social/invite_rules.h"

namespace qm {

class Button;
class MyButton;
class Slider;

namespace Social {
struct Result;
}

// A friend who can be ticked.
class InviteFBItem : public GameItem {
public:
    void Describe(Fields& fields) override;

    Ref<Button> button;
    std::string friendId;
};

// The screen on which friends are picked and invited, and the milestones of inviting are collected.
class InviteFBPanel : public Component {
public:
    static constexpr char FB_PERMISION[] = "user_friends";

    void Describe(Fields& fields) override;
    void OnEnable() override { Refresh(); }

    void TryLoginFB();
    void ToggleFriend(int index);
    void ToggleAll();
    void InviteFBFriends();
    void ReceiveInviteReward();

private:
    void Refresh();
    void DisplayFBFriends(const std::vector<FacebookFriend>& friends);
    void SetUpItem(const FacebookFriend& person);
    Invites::FriendIds SelectedIds() const;
    void UpdateInviteInfo();
    void UpdateAchvInviteRewardInfo();
    void OnInvited(const Social::Result& result);

    Ref<MyButton> achvReward;
    Ref<Slider> slider;
    Ref<Text> invitedText;
    Ref<Node> milestones;
    Ref<GameItem> milestonePrefab;
    Ref<Button> collectButton;

    Ref<Node> loginPanel;
    Ref<Node> invitePanel;
    Ref<Node> container;
    Ref<Node> emptyNotice;
    Ref<InviteFBItem> itemPrefab;
    // Its state is derived: UpdateInviteInfo selects it when as many cells are selected as there
    // are.
    Ref<GameItem> selectAllToggle;
    Ref<Button> inviteButton;
    Ref<Text> inviteCountText;
    Ref<Node> maxInvite;
    Ref<GameItem> dailyReward;

    std::unique_ptr<FriendListing> listing;
    // In the order of the cells; ToggleFriend's index is a position in here.
    std::vector<Ref<InviteFBItem>> items;
};

}  // namespace qm
