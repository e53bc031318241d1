/*
 * Tests removed ads, the tutorial and the audience rule before a request reaches AdsController.
 * Passing here promises no ad, since the controller applies its own rules and may still fail the
 * request.
 */
#include "services/ads_analytics/ads/ads_show_condition.h"

#include "data/prefs/key_catalogue.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/ads/audience_ads_manager.h"

namespace qm::AdsShowCondition {

bool CanShowAds(InterstitialPositionType position) {
    return !PlayerPrefsManager::removeAds() && !PlayerPrefsManager::isTutorial() &&
           AudienceAdsManager::Instance().CheckShowInterstitial(position);
}

void ShowIntersWithCheckCondition(InterstitialPositionType position, Action continuation) {
    // Returning here keeps the continuation below for refusals; past the gate the controller runs
    // it.
    if (CanShowAds(position)) return AdsController::Instance().ShowInterstitial(continuation, position);
    continuation();
}

void ShowIntersWithCheckCondition(Action closed, Action failed, InterstitialPositionType position) {
    if (CanShowAds(position)) return AdsController::Instance().ShowInterstitial(failed, closed, position);
    failed();
    closed();
}

}  // namespace qm::AdsShowCondition
