/*
 * Turns the number of energy purchases made today into a price: Shown stops at the end of the
 * price list, while Charged goes on to the daily limit.
 */
#include "economy/gifts/energy_prices.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"

namespace qm::EnergyPrices {
namespace {

constexpr int kDearestIndex = 4;

const std::vector<EnergyRechargeCost>& Costs() {
    return DataManager::Instance().energyRecharge.energyRechargeCosts;
}

}  // namespace

int DailyLimit() {
    return SaturatingAdd(Count(Costs()), std::max(0, PlayerPrefsManager::playerEnergyLimitBuyCount()));
}

std::optional<EnergyRechargeCost> Shown(int bought) {
    if (bought < 0 || bought >= Count(Costs())) return std::nullopt;
    return Costs()[bought];
}

int ChargedIndex(int bought) {
    // After 7 purchases on a list of 6 the index is 4. An empty list gives -1, so Charged tests
    // for that first.
    return std::min({std::max(bought, 0), kDearestIndex, Count(Costs()) - 1});
}

std::optional<EnergyRechargeCost> Charged(int bought) {
    if (Costs().empty() || bought >= DailyLimit()) return std::nullopt;
    return Costs()[ChargedIndex(bought)];
}

}  // namespace qm::EnergyPrices
