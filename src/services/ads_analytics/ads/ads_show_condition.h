#pragma once

#include "engine/base/callback.h"
#include "services/ads_analytics/ads/ad_types.h"

// The game's gate in front of interstitials: a screen asks for one, and goes on in the continuation.
namespace qm::AdsShowCondition {

// Not once ads have been removed, not during the tutorial, and only where the audience rule allows.
bool CanShowAds(InterstitialPositionType position);

// `continuation` runs exactly once: inside this call when the gate refuses, else after the ad.
void ShowIntersWithCheckCondition(InterstitialPositionType position, Action continuation = {});
// A refusal by the gate runs `failed` and then `closed`; past the gate, exactly one of them runs.
void ShowIntersWithCheckCondition(Action closed, Action failed, InterstitialPositionType position);

}  // namespace qm::AdsShowCondition
