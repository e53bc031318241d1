// The rules of the login calendar: one gift a login day, taken in order, never lost to a day away.
#pragma once

#include <array>

#include "data/rewards/giftable.h"

namespace qm::LoginCalendar {

// The day, counted from 0, whose gift can be taken now. None once today's is taken.
bool IsClaimable(int day);

// Takes the day's gift: counts it, grants it and plans the reminders to come back. Nothing happens, and false
// is returned, unless the day is claimable, so a second tap or a replayed action cannot pay twice.
bool Claim(int day);

// Seconds from `now` to the three reminders: 10:30 on the next calendar day, then one and two days later.
std::array<double, 3> ReminderDelays(double now);

}  // namespace qm::LoginCalendar
