/*
 * Counts starts and returns in a saved counter and uses it to hold back app-open ads from new
 * players. A start and a return have separate thresholds, and both paths end in ShowOpenAds, where
 * remote configuration can turn the ad off. The closing time of the last ad spaces out those shown
 * on a return.
 */
#include "services/ads_analytics/ads/open_ads_controller.h"

#include "platform/clock.h"
#include "services/ads_analytics/ads/ads_common.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/single_instance.h"
#include "services/backend/remote_config_manager.h"

namespace qm {
namespace {

constexpr int kOpensBeforeStartAd = 2;
constexpr int kOpensBeforeReturnAd = 3;
constexpr double kStartDelay = 0.2;
constexpr double kDefaultInterval = 45;

}  // namespace

QM_REGISTER(OpenAdsController);

void OpenAdsController::Describe(Fields& fields) {
    fields.Operation("CheckShowOpenAdsAtStart", &OpenAdsController::CheckShowOpenAdsAtStart);
}

void OpenAdsController::OnCreate() {
    ClaimOrDestroy(Instance, this);
}

void OpenAdsController::OnStart() {
    OpenAppCount.Add(1);
    AdsController::Instance().OnAppOpenAdsClose.Connect(this,
                                                        [this] { lastTimeWatchOpenAds = Clock::LocalNow(); });
}

void OpenAdsController::OnAppPause(bool paused) {
    if (!paused) CheckShowOpenAdWhenBack();
}

void OpenAdsController::CheckShowOpenAdWhenBack() {
    // A return while an ad is showing is not counted and brings no second ad.
    if (AdsController::Instance().isShowing()) return;
    OpenAppCount.Add(1);
    const int interval =
        ToInt(RemoteConfigManager::GetDouble(StringConstants::RC_APPOPEN_INTERVAL, kDefaultInterval));
    if (OpenAppCount() >= kOpensBeforeReturnAd && SecondsSince(lastTimeWatchOpenAds) >= interval)
        ShowOpenAds();
}

void OpenAdsController::CheckShowOpenAdsAtStart() {
    // The count is tested first, so a call refused for a low count leaves the one chance of the
    // run unspent.
    if (OpenAppCount() < kOpensBeforeStartAd || std::exchange(hasShowOpenAds, true)) return;
    After(RealSeconds(kStartDelay), ShowOpenAds);
}

void OpenAdsController::ShowOpenAds() {
    if (RemoteConfigManager::GetBool(StringConstants::RC_CAN_SHOW_AOA, true))
        AdsController::Instance().ShowAppOpenAd();
}

}  // namespace qm
