/*
 * Spaces interstitials by stored instants: one delay from the first open, one after an
 * interstitial and one after a video. SetLastTimeWatch writes the instants that
 * ShouldShowInterstitial reads, and both choose the key through LastShownKey.
 */
#include "services/ads_analytics/ads/ads_networks_config.h"

#include "core/util/time_stamp.h"
#include "engine/assets/fields.h"
#include "platform/clock.h"
#include "services/ads_analytics/ads/ads_common.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/backend/sdk_player_prefs.h"
#include "services/backend/string_constants.h"

namespace qm {
namespace {

const char* LastShownKey(bool rewarded) {
    return rewarded ? StringConstants::PREF_REWARDED_LAST_SHOWN
                    : StringConstants::PREF_INTERSTITIAL_LAST_SHOWN;
}

// An instant in the future, which a clock set back leaves, counts as long ago.
bool HasPassed(double elapsed, int delay) {
    return elapsed < 0 || elapsed > delay;
}

}  // namespace

void AdsNetworksConfig::Describe(Fields& fields) {
    fields.Add("delayToFirstInter", delayToFirstInter);
    fields.Add("interInterval", interInterval);
    fields.Add("interDelayAfterRewarded", interDelayAfterRewarded);
}

bool AdsNetworksConfig::CanShowInterFromFirstOpen() const {
    const BoolKey canShow(StringConstants::PREF_CAN_SHOW_INTER_FROM_FIST_OPEN);
    // Once true, the answer is stored and not worked out again, so a later change of the clock
    // cannot withdraw it.
    if (!canShow()) canShow.Set(HasPassed(SecondsSince(SDKLogsPrefs::firstOpenTime()), delayToFirstInter));
    return canShow();
}

bool AdsNetworksConfig::ShouldShowInterstitial() {
    // Asking spends the flag, whatever the answer. The first question after a video measures 20
    // seconds from the video; the next measures 25 from the last interstitial.
    const bool afterRewarded = std::exchange(lastAdsShowingWasRewarded, false);
    const char* key = LastShownKey(afterRewarded);
    // Stands in for an instant never stored; a day exceeds either default delay, so the first ad
    // is not held up.
    const double dayAgo = Clock::LocalNow() - kSecondsPerDay * kMillisPerSecond;
    const double elapsed = SecondsSince(SDKPlayerPrefs::GetDateTime(key, dayAgo));
    // Replaces an instant in the future, so that the next question measures a positive time.
    if (elapsed < 0) SDKPlayerPrefs::SetDateTime(key, dayAgo);
    return HasPassed(elapsed, afterRewarded ? interDelayAfterRewarded : interInterval);
}

void AdsNetworksConfig::SetLastTimeWatch(AdType type) {
    // Any type but a rewarded video is stored as an interstitial.
    const bool rewarded = type == AdType::rewarded_video;
    if (rewarded) lastAdsShowingWasRewarded = true;
    SDKPlayerPrefs::SetDateTime(LastShownKey(rewarded), Clock::LocalNow());
}

}  // namespace qm
