/*
 * Keeps the ad configuration in force and weighs each ad against it and against the time since the
 * last ones. A load sends a request and starts a timer; the answer, the stored text and the empty
 * configuration all end in SetAdsConfig, which restarts the clocks. CheckShowAds starts a load
 * itself while nothing is in force, so no caller has to load first.
 */
#include "services/ads_analytics/ads/ads_config_manager.h"

#include "platform/clock.h"
#include "platform/later.h"
#include "services/ads_analytics/ads/ads_common.h"
#include "services/ads_analytics/analytics/player_data_model.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/ads_analytics/player_query.h"

namespace qm {
namespace {

constexpr double kAnswerSeconds = 3;
constexpr int kMaxRequests = 5;

}  // namespace

QM_REGISTER(AdsConfigManager);

void AdsConfigManager::Describe(Fields& fields) {
    fields.Add("defaultIntersPositions", defaultIntersPositions);
    fields.Add("defaultInterDelay", defaultInterDelay);
    fields.Add("firstDelayType", firstDelayType);
    fields.Add("firstDelay", firstDelay);
    fields.Add("rewardDelay", rewardDelay);
    fields.Add("rewardInterDelay", rewardInterDelay);
}

void AdsConfigManager::LoadAudienceDataFromServer() {
    ++reLoadConfigCount;
    // An answer counts even after the fallback.
    const auto onAnswer = [this](const RestReply& reply) {
        // Null when no such value was decoded, and an empty optional when the text did not fit;
        // both go to the fallback.
        const auto* config = reply.DecodedAs<std::optional<AdsConfigData>>();
        if (!config || !UseAdsConfig(reply.data, *config)) LoadAudienceDataFromLocal();
    };
    RestClient::SendGetRequest(RestAPIConstant::API_ADS_CONFIG, PlayerQuery(), {this, onAnswer},
                               RestClient::Reader<std::optional<AdsConfigData>>(AdsConfigData::Parse));
    // An answer does not cancel this timer; the fallback does nothing once a configuration is in
    // force.
    Later({this, &AdsConfigManager::LoadAudienceDataFromLocal}, kAnswerSeconds);
}

void AdsConfigManager::LoadAudienceDataFromLocal() {
    // The first test keeps a late timer or a failed answer from replacing what is already in
    // force.
    if (isInitialized() || LoadAdsConfigData(SDKLogsPrefs::InterConfig().value_or(""))) return;
    // This also makes isInitialized true, which ends the requests and lets interstitials through
    // to their checks.
    SetAdsConfig({});  // With no sets, the built-in one applies.
}

bool AdsConfigManager::LoadAdsConfigData(std::string_view text) {
    return UseAdsConfig(text, AdsConfigData::Parse(text));
}

bool AdsConfigManager::UseAdsConfig(std::string_view text, std::optional<AdsConfigData> config) {
    // Leaving before the store is written keeps the last good text when a bad one arrives.
    if (!config) return false;
    SDKLogsPrefs::InterConfig.Set(text);
    SetAdsConfig(std::move(*config));
    return true;
}

// Adopting a configuration restarts the first delay, even when an answer replaces the fallback.
// The zero instants lie far back, so no interval holds up the first ad.
void AdsConfigManager::SetAdsConfig(AdsConfigData config) {
    data = std::move(config);
    timeInit = Clock::LocalNow();
    lastTimeWatchInter = 0;
    lastTimeWatchReward = 0;
}

AdsPositionConfig AdsConfigManager::GetCurrentAdsConfig() const {
    if (data) {
        const int count =
            data->byPlayCount ? PlayerDataModel::PlayCountCurrent() : PlayerDataModel::StageCurrent();
        // An index that is no key finds nothing here and falls through to the built-in set.
        if (const AdsPositionConfig* set = data->AdsSet.Find(data->GetAdsConfigIndex(count))) return *set;
    }
    // The values follow the order in which AdsPositionConfig declares its members.
    AdsPositionConfig builtIn{{}, firstDelayType, firstDelay, rewardDelay, rewardInterDelay};
    for (const InterstitialPositionType position : defaultIntersPositions)
        builtIn.adsIntersConfig[ToString(position)] = defaultInterDelay;
    return builtIn;
}

bool AdsConfigManager::CheckShowAds(AdType type, std::string_view position) {
    if (!isInitialized()) {
        // Each check while nothing is in force sends another request, until five have been
        // counted. The next check then loads locally, which leaves a configuration in force within
        // the same call.
        reLoadConfigCount < kMaxRequests ? LoadAudienceDataFromServer() : LoadAudienceDataFromLocal();
    }
    const AdsPositionConfig set = GetCurrentAdsConfig();
    // While the configuration is on its way, only what the player asks for is shown.
    if (type == AdType::interstitial) return isInitialized() && CheckReachIntersAds(set, position);
    // This works before any answer too, on the built-in set, whose rewardDelay is 0 unless the
    // asset changes it.
    if (type == AdType::rewarded_video)
        return set.rewardDelay >= 0 && SecondsSince(lastTimeWatchReward) >= set.rewardDelay;
    return type != AdType::mrec;
}

// The position has to be listed and its interval over before the first delay is weighed. Intervals
// pass on the exact second, but the first delay has to be exceeded: a firstDelay of 3 stages opens
// at stage 4. The wait after a video applies under Sec alone.
bool AdsConfigManager::CheckReachIntersAds(const AdsPositionConfig& set, std::string_view position) const {
    const int* interval = set.adsIntersConfig.Find(position);
    if (interval == nullptr || *interval < 0 || SecondsSince(lastTimeWatchInter) < *interval) return false;
    switch (set.firstDelayType) {
        case FirstDelayType::None: return true;
        case FirstDelayType::Stage: return PlayerDataModel::StageCurrent() > set.firstDelay;
        case FirstDelayType::Sec:
            return SecondsSince(timeInit) > set.firstDelay &&
                   SecondsSince(lastTimeWatchReward) >= set.rewardInterDelay;
    }
    // Reached by a number outside the enum, which ReadSet casts from the document as it comes.
    return false;
}

void AdsConfigManager::SetLastTimeWatch(AdType type) {
    if (type == AdType::interstitial) lastTimeWatchInter = Clock::LocalNow();
    if (type == AdType::rewarded_video) lastTimeWatchReward = Clock::LocalNow();
}

}  // namespace qm
