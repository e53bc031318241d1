#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

// The rules for one stretch of the player's progress. The times are seconds.
struct AdsPositionConfig {
    // From a position's name to the least time since the last interstitial. Missing or negative: never.
    OrderedMap<std::string, int> adsIntersConfig = {};
    FirstDelayType firstDelayType = FirstDelayType::None;
    int firstDelay = 0;        // Seconds or a stage number.
    int rewardDelay = 0;       // Between two videos. Negative: no videos.
    int rewardInterDelay = 0;  // From a video to an interstitial.
};

// The backend's ad configuration.
struct AdsConfigData {
    // Member names may be in any case. Nothing when the text does not fit, or has no sets.
    static std::optional<AdsConfigData> Parse(std::string_view text);

    // The key of the set that applies at a count. The configuration may have no such set.
    int GetAdsConfigIndex(int count) const;

    bool byPlayCount = false;  // Else sets are chosen by stage.
    // By the count from which each applies, in ascending order.
    OrderedMap<int, AdsPositionConfig> AdsSet = {};
};

}  // namespace qm
