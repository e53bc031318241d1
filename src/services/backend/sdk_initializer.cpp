/*
 * Brings the services up in a fixed order: player data, remote configuration, ad networks,
 * attribution if this build uses it, and last the game services. Init is one routine that pauses
 * between the steps, and its node is kept across scene loads so that the sequence is not cut off.
 * The waits for configuration, ads and attribution end after a set time, while the one for the
 * game services lasts until they are ready. The remaining methods report the overall state, start
 * the Facebook SDK and pass attribution data on to analytics.
 */
#include "services/backend/sdk_initializer.h"

#include "engine/base/json.h"
#include "platform/analytics.h"
#include "platform/social.h"
#include "services/ads_analytics/ads/ads_config_manager.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_v2.h"
#include "services/ads_analytics/analytics/player_data_model.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/game_services.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

constexpr double kFetchPatienceSeconds = 8;
constexpr double kAdNetworkPatienceSeconds = 5;
constexpr double kAttributionGraceSeconds = 3;  // From the start of the application.

struct Sequence {
    bool hasBegun = false;
};

// Waits for a service, but not for ever: the player must be registered whatever the others do.
Routine WaitAtMost(double seconds, bool (*isDone)()) {
    // The service is asked before the clock, so one that is ready already costs no frame.
    const double deadline = Time::RealNow() + seconds;
    while (!isDone() && Time::RealNow() < deadline) co_await NextFrame();
}

constexpr BoolKey isObtainedDeeplinkAF{"has_sent_conversionData"};

// The members of a JSON object that have a value, as texts.
struct AttributionData {
    // Null members are left out, texts are kept as they are, and other values become JSON text.
    // From {"campaign":"x","cost_cents_USD":5,"adset":null} come "x" and "5", and ValueOf("adset")
    // answers "Unknown".
    void Read(const Source& source) {
        source.ForEachMember([this](const std::string& key, const Source& value) {
            if (!value.IsNull())
                entries.push_back({key, value.IsText() ? value.Text() : DumpJson(value.json())});
        });
    }
    std::string ValueOf(std::string_view key) const {
        const auto entry = std::ranges::find(entries, key, &EventParameter::name);
        return entry != entries.end() ? entry->value.Text() : "Unknown";
    }

    EventParameters entries;
};

constexpr std::string_view AF_SOURCE = "media_source";
constexpr std::pair<std::string_view, std::string_view> kTrafficProperties[] = {
    {"af_status", AnalyticEventString::TRAFFIC_MEDIUM},
    {AF_SOURCE, AnalyticEventString::TRAFFIC_SOURCE},
    {"campaign", AnalyticEventString::TRAFFIC_CAMPAIGN},
    {"af_ad_type", AnalyticEventString::TRAFFIC_AD_TYPE},
    {"adset", AnalyticEventString::TRAFFIC_AD_ID},
    {"cost_cents_USD", AnalyticEventString::TRAFFIC_COST},
};

// A plain function, because WaitAtMost takes a function pointer.
bool AreAdNetworksUp() {
    return AdsController::Instance().CheckAllSdkInitialized();
}

}  // namespace

QM_REGISTER(SDKInitializer);

void SDKInitializer::Describe(Fields& fields) {
    fields.Add("conversionType", conversionType);
}

void SDKInitializer::OnStart() {
    // The flag belongs to the run, not to the object, so a second initializer, such as one from a
    // scene loaded again, removes its node and starts nothing.
    if (std::exchange(RunState<Sequence>().hasBegun, true)) return Destroy(node);
    Scenes::KeepAcrossLoads(node);
    Run(Init());
}

Routine SDKInitializer::Init() {
    GameProfileManagerSO::Instance();
    PlayerDataModel::GetPlayerData();
    RemoteConfigManager::InitializeRemoteConfig();
    GameAnalytics::SetFirebaseInitialized(true);
    GameAnalyticsV2::GetEventIDFromServer();
    // Connected before the routine first waits, as the signal is raised only once.
    RemoteConfigManager::OnRemoteConfigDone().Connect(
        this, [] { AdsConfigManager::Instance().LoadAudienceDataFromServer(); });
    co_await WaitAtMost(kFetchPatienceSeconds, RemoteConfigManager::firebaseFectchComplete);

    AdsController::Instance().InitAllAdsNetwork();
    co_await WaitAtMost(kAdNetworkPatienceSeconds, AreAdNetworksUp);

    if (conversionType == ConversionDataType::Appsflyer) co_await StartAttribution();

    GameServices::Instance()->Initialize();
    // There is no time limit here: the retention check does not run until the game services are
    // ready.
    co_await Until([] { return GameServices::isReady(); });
    PlayerDataModel::CheckRetention();
}

Routine SDKInitializer::StartAttribution() {
    Attribution::Start({this, [this] { isAFinitialized = true; }}, {this, OnConversionDataSuccess},
                       {this, OnAppOpenAttribution});
    // The limit is measured from the start of the application, not from this call. If the earlier
    // steps took more than 3 seconds, the routine goes on without waiting, and the callbacks can
    // still come later.
    co_await Until([this] { return isAFinitialized || Time::RealNow() > kAttributionGraceSeconds; });
}

bool SDKInitializer::isAllSdkInitialized() {
    return RemoteConfigManager::isFirebaseInitialized() && GameServices::isReady() && AreAdNetworksUp() &&
           AdsConfigManager::Instance().isInitialized();
}

// If the SDK is up already, only the analytics flag is set. Otherwise the callback asks again
// whether it is up, because the end of Initialize does not by itself mean success.
void SDKInitializer::InitializeFacebook() {
    if (Social::IsInitialized()) return GameAnalytics::SetFBInitialized(true);
    const auto finish = [] {
        if (!Social::IsInitialized()) return Log::Error("Failed to Initialize the Facebook SDK");
        GameAnalytics::SetFBInitialized(true);
        Social::ActivateApp();
    };
    Social::Initialize({WholeRun(), finish});
}

void SDKInitializer::OnConversionDataSuccess(std::string_view json) {
    const std::optional<AttributionData> data = FromJsonText<AttributionData>(json);
    // Data that cannot be read leaves the flag unset, so a later good answer is still used. Once
    // the flag is set, further answers are ignored.
    if (!data || isObtainedDeeplinkAF()) return;
    isObtainedDeeplinkAF.Set(true);
    VexmoorPlayerPrefs::CampaignSource.Set(data->ValueOf(AF_SOURCE));
    // Every property in the table is sent, with "Unknown" for a member the data lacks; the event
    // below carries just the members that had a value.
    for (const auto& [key, property] : kTrafficProperties) {
        GameAnalytics::LogFirebaseUserProperty(property, data->ValueOf(key));
    }
    GameAnalytics::LogEventFirebase("didReceiveConversionData", data->entries);
}

// Has no once-only flag, unlike the conversion data: each readable answer is logged.
void SDKInitializer::OnAppOpenAttribution(std::string_view json) {
    if (const std::optional<AttributionData> data = FromJsonText<AttributionData>(json)) {
        GameAnalytics::LogEventFirebase("onAppOpenAttribution", data->entries);
    }
}

}  // namespace qm
