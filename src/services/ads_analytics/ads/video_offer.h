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
    Callback<OLV_ERROR_TYPE> unpaid = {};  // Skipped or none to show: told already.
};

// Shows the video. One that pays nothing is explained to the player before `unpaid` runs.
void OfferVideo(const VideoOffer& offer);

// What the player is told of a video that paid nothing: a skip is their own choice and needs no words.
void ExplainUnpaidVideo(OLV_ERROR_TYPE error);

}  // namespace qm
