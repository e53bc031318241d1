/*
 * Keeps two saved lists of invited friends, one for the day and one for all time, and derives pay
 * and milestones from their sizes. TallyOf only reads, so it serves previews; Record writes both
 * lists.
 */
#include "live/social/invite_rules.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"

namespace qm::Invites {
namespace {

namespace Saved = PlayerPrefsManager;

FriendIds Union(FriendIds ids, const FriendIds& more) {
    for (const std::string& id : more) {
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace

// With a cap of 20, 18 invited today and 5 friends of whom 1 is among those 18, the total is 22,
// fresh is 4, room is 2 and paid is 2.
Tally TallyOf(const FriendIds& friends) {
    const FriendIds today = Saved::dailyInviteFriends();
    const int total = Count(Union(today, friends));
    const int fresh = total - Count(today);
    const int room = std::max(DataManager::Instance().dailyInviteMax - Count(today), 0);
    return {fresh, std::min(fresh, room), total};
}

void Record(const FriendIds& friends) {
    Saved::inviteFriends.Set(Union(Saved::inviteFriends(), friends));
    Saved::dailyInviteFriends.Set(Union(Saved::dailyInviteFriends(), friends));
}

int MilestonesReached() {
    const int invited = Count(Saved::inviteFriends());
    const auto isReached = [&](const InviteGift& milestone) { return invited >= milestone.inviteTotal; };
    return static_cast<int>(std::ranges::count_if(DataManager::Instance().inviteGifts, isReached));
}

bool CanCollect() {
    return Saved::receivedInviteReward() < MilestonesReached();
}

void CollectMilestone() {
    if (!CanCollect()) return;
    // CanCollect keeps this index in range, since no more milestones can be reached than there are
    // gifts.
    Saved::AddMoney(DataManager::Instance().inviteGifts.at(Saved::receivedInviteReward()).reward);
    Saved::receivedInviteReward.Add(1);
}

}  // namespace qm::Invites
