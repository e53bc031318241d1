#include "services/ads_analytics/ads/audience_ads_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "services/ads_analytics/ads/ads_common.h"
#include "services/ads_analytics/analytics/player_data_model.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

// Reading the document applies it.
struct AudienceDocument {
    void Read(const Source& root) {
        const std::optional<Source> interstitials =
            root.Has("interstitials") ? std::optional(root.Member("interstitials")) : std::nullopt;
        AudienceAdsManager::Instance().LoadInterstitialData(interstitials ? &*interstitials : nullptr);
    }
};

bool ApplyAudience(const Json& document) {
    try {
        Source(document, {.origin = "audience", .lenient = true}).As<AudienceDocument>();
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool ApplyStoredAudience(std::string_view text) {
    const std::optional<Json> document = TryParseJson(text);
    return document && ApplyAudience(*document);
}

// The reply is parsed away from the main thread; applying it reads its entries here.
void OnAudienceAnswer(const RestReply& reply) {
    const auto* document = reply.DecodedAs<std::optional<Json>>();
    if (document && *document && ApplyAudience(**document))
        return SDKLogsPrefs::AudienceConfig.Set(reply.data);
    if (!ApplyStoredAudience(SDKLogsPrefs::AudienceConfig().value_or("")))
        AudienceAdsManager::Instance().SetTimeNow();
}

}  // namespace

QM_REGISTER(AudienceAdsManager);

void AudienceAdsManager::Describe(Fields& fields) {
    fields.Add("defaultInterstitialPositons", defaultInterstitialPositons);
    fields.Add("firstDelayType", firstDelayType);
    fields.Add("firstDelay", firstDelay);
    fields.Add("timeInterval", timeInterval);
    fields.Add("timeReward", timeReward);
}

bool AudienceAdsManager::CheckShowInterstitial(InterstitialPositionType position) const {
    const auto& positions = loadedPositions.empty() ? defaultInterstitialPositons : loadedPositions;
    return std::ranges::count(positions, position) > 0 &&
           SecondsSince(lastTimeWatchInterstitial) >= timeInterval && HasFirstDelayPassed() &&
           SecondsSince(lastTimeWatchReward) >= timeReward;
}

bool AudienceAdsManager::HasFirstDelayPassed() const {
    if (firstDelayType == FirstDelayType::Sec) return SecondsSince(timeInit) > firstDelay;
    if (firstDelayType == FirstDelayType::Stage) return PlayerDataModel::StageMax() > firstDelay;
    return firstDelayType == FirstDelayType::None;
}

void AudienceAdsManager::SetTimeNow() {
    for (double* instant : {&timeInit, &lastTimeWatchInterstitial, &lastTimeWatchReward}) {
        if (*instant == kNever) *instant = Clock::LocalNow();
    }
}

void AudienceAdsManager::LoadInterstitialData(const Source* interstitials) {
    SetTimeNow();
    lastTimeWatchInterstitial = Clock::LocalNow();
    loadedPositions.clear();
    const size_t count = interstitials == nullptr || interstitials->IsNull() ? 0 : interstitials->ListSize();
    if (count == 0) {
        const char* text = interstitials == nullptr ? "" : interstitials->IsNull() ? "null" : "[]";
        return Log::Info("Check Null {}", text);
    }
    for (size_t i = 0; i < count; ++i) {
        try {
            LoadPosition(interstitials->Item(i));
        } catch (const Error& error) {
            Log::Warning("skipped an audience entry: {}", error.what());
        }
    }
    loadInterstialDataDone = true;
}

// Each value is kept as it is read, so an entry that stops short leaves the ones before in force.
void AudienceAdsManager::LoadPosition(const Source& entry) {
    const auto position = static_cast<InterstitialPositionType>(entry.Member("positionId").Int());
    timeInterval = entry.Member("interval").Int();
    firstDelay = entry.Member("firstDelay").Int();
    firstDelayType = static_cast<FirstDelayType>(entry.Member("firstDelayType").Int());
    Log::Info("firstDelayType get from dashboard: {}", ToString(firstDelayType));
    timeReward = entry.Member("rewardVideoInterval").Int();
    if (!entry.Member("mediations").IsObject()) entry.Reject("mediations must be an object");
    timeIntervalInGame = entry.Has("intervalInGame") ? entry.Member("intervalInGame").Int() : kIntervalInGame;
    if (std::ranges::count(loadedPositions, position) > 0) return;
    Log::Info("add position {}", ToString(position));
    loadedPositions.push_back(position);
}

void AudienceManager::LoadAudienceDataFromServer(bool forced) {
    const auto method = static_cast<GettingConfigMethod>(
        ToInt(RemoteConfigManager::GetDouble(StringConstants::RC_CONFIG_METHOD_SETTING, 0)));
    if (forced || method == GettingConfigMethod::SERVER_VEXMOOR) {
        const RestClient::Query query{
            {RestAPIConstant::PARAM_PLAYER_ID, std::to_string(VexmoorPlayerPrefs::PlayerId())}};
        RestClient::SendGetRequest(RestAPIConstant::API_AUDIENCE, query, {WholeRun(), &OnAudienceAnswer},
                                   RestClient::Reader<std::optional<Json>>(TryParseJson));
    } else if (method == GettingConfigMethod::NONE) {
        AudienceAdsManager::Instance().SetTimeNow();
    }
}

}  // namespace qm
