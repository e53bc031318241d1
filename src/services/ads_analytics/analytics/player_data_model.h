#pragma once

#include <string>

#include "data/prefs/pref_key.h"
#include "engine/base/ordered_map.h"
#include "platform/ads/ad_network.h"

namespace qm {

// The player's lifetime figures, which are stored and mirrored into user properties. The record itself is a
// snapshot of them, taken when it is first asked for.
class PlayerDataModel {
public:
    static constexpr DoubleKey LTV{"ltv", 0, 0};  // Revenue, which is never below 0.
    static constexpr DoubleKey LTV_AD{"ltv_ad", 0, 0};
    static constexpr IntKey StageMax{"stage_max"};
    static constexpr IntKey StageCurrent{"stage_current"};
    static constexpr IntKey PlayCountCurrent{"playcount_current"};
    static IntKey ImpressionCount(AdType type);

    static PlayerDataModel& GetPlayerData();

    static void SetLTVRevenue(double value);
    static void SetAdsCount(AdType type);
    // Counts this start of the application.
    static void CheckRetention();

    PlayerDataModel();
    // A JSON object of texts, with the revenue as it stands now.
    std::string ToString() const;

private:
    OrderedMap<std::string, std::string> snapshot;
};

}  // namespace qm
