#pragma once

#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

// Spaces interstitials by fixed delays, for when remote configuration turns the server's rules off. Its
// instants are stored, so the delays hold across runs.
class AdsNetworksConfig {
public:
    void Describe(Fields& fields);

    bool CanShowInterFromFirstOpen() const;
    bool ShouldShowInterstitial();
    void SetLastTimeWatch(AdType type);

private:
    // Seconds.
    int delayToFirstInter = 60;
    int interInterval = 25;
    int interDelayAfterRewarded = 20;

    bool lastAdsShowingWasRewarded = false;
};

}  // namespace qm
