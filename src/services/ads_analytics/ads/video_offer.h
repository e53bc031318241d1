#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

// A screen's request for a rewarded video. Exactly one of the two callbacks runs, in a later frame.
struct VideoOffer {
    RewardedPositionType position = RewardedPositionType::None;
    std::string_view screen = {};  // Its name in the report of the tap; without one, nothing is reported.
    int levelIndex = -1;
    Action rewarded = {};
    Callback<OLV_ERROR_TYPE> unpaid = {};  // Skipped, or there was none to show.
};

// Shows the video, or tells the player that there is none.
void OfferVideo(const VideoOffer& offer);

}  // namespace qm
