/*
 * Fetches the audience document, applies it to the rule for interstitials and answers whether a
 * position may show one. The request leaves with a reader that parses off the main thread;
 * OnAudienceAnswer then applies the answer, else the kept copy, and failing both only starts the
 * clocks. Applying goes through AudienceDocument to LoadInterstitialData, which reads the entries
 * one by one. Until positions are loaded, the built-in list decides.
 */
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
        // A missing member becomes a null pointer, which LoadInterstitialData treats like an empty
        // list.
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

// The answer and, when that does not read, the copy kept from an earlier one, both parsed on the worker.
struct AudienceAnswer {
    std::optional<Json> answer;
    std::optional<Json> kept;
};

// The kept copy is taken as the request leaves, as only the main thread reads the store.
HttpReader ReadAudience() {
    return [kept = SDKLogsPrefs::AudienceConfig()](const HttpResponse& response) {
        AudienceAnswer read;
        // Any other status leaves the answer empty, which is what makes the next line parse the
        // kept copy.
        if (response.status == RestReply::kOk) read.answer = TryParseJson(response.body);
        if (!read.answer && kept) read.kept = TryParseJson(*kept);
        return std::make_shared<Decoded<AudienceAnswer>>(std::move(read));
    };
}

// Applying the answer, or else the kept copy, reads their entries here.
void OnAudienceAnswer(const RestReply& reply) {
    const auto* read = reply.DecodedAs<AudienceAnswer>();
    // Stored only once it has applied, so an answer that does not read cannot displace the kept
    // copy.
    if (reply.ok() && read && read->answer && ApplyAudience(*read->answer))
        return SDKLogsPrefs::AudienceConfig.Set(reply.data);
    // An answer that parsed but did not apply left the kept copy unparsed.
    std::optional<Json> kept = read && read->kept ? read->kept : std::nullopt;
    if (!kept && read && read->answer) kept = TryParseJson(SDKLogsPrefs::AudienceConfig().value_or(""));
    // With nothing to apply, the clocks still have to start for the built-in delays to be
    // measured.
    if (!kept || !ApplyAudience(*kept)) AudienceAdsManager::Instance().SetTimeNow();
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

// A loaded list replaces the built-in one outright; the two are not merged. The intervals pass on
// the exact second, while the first delay has to be exceeded.
bool AudienceAdsManager::CheckShowInterstitial(InterstitialPositionType position) const {
    const auto& positions = defaultInterstitialPositons;
    return (loadedPositions.empty() ? std::ranges::count(positions, position) > 0
                                    : loadedPositions.contains(position)) &&
           SecondsSince(lastTimeWatchInterstitial) >= timeInterval && HasFirstDelayPassed() &&
           SecondsSince(lastTimeWatchReward) >= timeReward;
}

// Goes by the highest stage, not the current one: a firstDelay of 3 opens at 4. A type outside the
// three, which a document can bring, refuses.
bool AudienceAdsManager::HasFirstDelayPassed() const {
    if (firstDelayType == FirstDelayType::Sec) return SecondsSince(timeInit) > firstDelay;
    if (firstDelayType == FirstDelayType::Stage) return PlayerDataModel::StageMax() > firstDelay;
    return firstDelayType == FirstDelayType::None;
}

// Fills only the instants still unset, so a repeated call does not restart a delay that is
// running.
void AudienceAdsManager::SetTimeNow() {
    for (double* instant : {&timeInit, &lastTimeWatchInterstitial, &lastTimeWatchReward}) {
        if (*instant == kNever) *instant = Clock::LocalNow();
    }
}

void AudienceAdsManager::LoadInterstitialData(const Source* interstitials) {
    SetTimeNow();
    // Unlike the other two, this instant restarts with each document, so a full interval passes
    // before the next interstitial.
    lastTimeWatchInterstitial = Clock::LocalNow();
    // Cleared before the list is read, so a list that cannot be read leaves the built-in positions
    // in force.
    loadedPositions.clear();
    const size_t count = interstitials == nullptr || interstitials->IsNull() ? 0 : interstitials->ListSize();
    if (count == 0) {
        const char* text = interstitials == nullptr ? "" : interstitials->IsNull() ? "null" : "[]";
        // Returns normally, so a document without entries counts as applied and is kept; the
        // delays stay as they were.
        return Log::Info("Check Null {}", text);
    }
    // A document may list many entries: a few of those that do not read are named, the rest only counted.
    size_t skipped = 0;
    for (size_t i = 0; i < count; ++i) {
        try {
            LoadPosition(interstitials->Item(i));
        } catch (const Error& error) {
            if (++skipped <= kNamedSkips) Log::Warning("skipped an audience entry: {}", error.what());
        }
    }
    if (skipped > kNamedSkips) Log::Warning("skipped {} audience entries in all", skipped);
    Log::Info("firstDelayType get from dashboard: {}", ToString(firstDelayType));
    Log::Info("{} positions from {} audience entries", loadedPositions.size(), count);
    // Reached even when every entry was skipped; the built-in positions then still decide.
    loadInterstialDataDone = true;
}

// Each value is kept as it is read, so an entry that stops short leaves the ones before in force.
void AudienceAdsManager::LoadPosition(const Source& entry) {
    // Only the position belongs to the entry; the other values are shared, so the last one read
    // wins. Entries with intervals of 20 and 40 leave 40 for both positions.
    const auto position = static_cast<InterstitialPositionType>(entry.Member("positionId").Int());
    timeInterval = entry.Member("interval").Int();
    firstDelay = entry.Member("firstDelay").Int();
    firstDelayType = static_cast<FirstDelayType>(entry.Member("firstDelayType").Int());
    timeReward = entry.Member("rewardVideoInterval").Int();
    if (!entry.Member("mediations").IsObject()) entry.Reject("mediations must be an object");
    timeIntervalInGame = entry.Has("intervalInGame") ? entry.Member("intervalInGame").Int() : kIntervalInGame;
    // Inserted last, so an entry that stops short does not open its position.
    loadedPositions.insert(position);
}

void AudienceManager::LoadAudienceDataFromServer(bool forced) {
    const auto method = static_cast<GettingConfigMethod>(
        ToInt(RemoteConfigManager::GetDouble(StringConstants::RC_CONFIG_METHOD_SETTING, 0)));
    // A forced call sends the request whatever the method. Otherwise a method that is neither of
    // these two leaves the manager as it is.
    if (forced || method == GettingConfigMethod::SERVER_VEXMOOR) {
        const RestClient::Query query{
            {RestAPIConstant::PARAM_PLAYER_ID, std::to_string(VexmoorPlayerPrefs::PlayerId())}};
        RestClient::SendGetRequest(RestAPIConstant::API_AUDIENCE, query, {WholeRun(), &OnAudienceAnswer},
                                   ReadAudience());
    } else if (method == GettingConfigMethod::NONE) {
        AudienceAdsManager::Instance().SetTimeNow();
    }
}

}  // namespace qm
