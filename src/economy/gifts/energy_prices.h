// The day's energy purchases, whose price rises with each one.
#pragma once

#include <optional>

#include "data/rewards/gift_tables.h"

namespace qm::EnergyPrices {

// What the player may buy today: the price list, plus the extra purchases that have been granted.
int DailyLimit();

// The purchase that the popup offers, after `bought` today: none once the price list is used up.
std::optional<EnergyRechargeCost> Shown(int bought);

// The purchase that the buy button charges, after `bought` today: none at the daily limit. Purchases beyond
// the fifth cost as much as the fifth.
std::optional<EnergyRechargeCost> Charged(int bought);
// The index of the price list that the charge comes from, as the spend report names it.
int ChargedIndex(int bought);

}  // namespace qm::EnergyPrices
