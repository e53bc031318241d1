/*
 * Shows the friends' board through the loading and notices of RankList. The answer goes straight
 * to EndLoad, with no pinned row for the player.
 */
#include "live/social/friend_list.h"

#include "core/popups/ui_controller.h"
#include "services/ads_analytics/ads/ads_show_condition.h"

namespace qm {

QM_REGISTER(FriendListUIController);

void FriendListUIController::Describe(Fields& fields) {
    RankList::Describe(fields);
    fields.Require("panel", panel);
    fields.Operation("CloseFriendList", &FriendListUIController::CloseFriendList);
}

void FriendListUIController::ShowListFriends() {
    if (BeginLoad()) LeaderboardManager::Instance()->LoadFriends({this, &FriendListUIController::EndLoad});
}

void FriendListUIController::CloseFriendList() {
    // The panel hides in the callback, once the ad check hands control back, and not before.
    AdsShowCondition::ShowIntersWithCheckCondition(InterstitialPositionType::CloseInvite,
                                                   {this, [this] { panel->Hide(); }});
}

}  // namespace qm
