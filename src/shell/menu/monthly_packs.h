#pragma once

namespace qm {

// Hands out today's share of each running 30-day pack, in a reward popup for each.
void PayMonthlyPacks();

}  // namespace qm
