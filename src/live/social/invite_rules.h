// What invitations pay: something for each friend, up to a daily cap, and milestones for all ever invited.
#pragma once

#include <string>
#include <vector>

namespace qm::Invites {

inline constexpr char FB_INVITE_TEXT[] = "Come play this great game!";

using FriendIds = std::vector<std::string>;

// What inviting some friends now would come to.
struct Tally {
    int fresh = 0;       // Not yet invited today.
    int paid = 0;        // Those of them within the cap.
    int totalToday = 0;  // With the day's earlier ones.
};
Tally TallyOf(const FriendIds& friends);
// Adds them to today's list and to the lifetime one.
void Record(const FriendIds& friends);

int MilestonesReached();
bool CanCollect();
// Pays the next milestone, if it has been reached.
void CollectMilestone();

}  // namespace qm::Invites
