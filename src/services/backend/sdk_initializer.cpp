#include "services/backend/sdk_initializer.h"

#include "engine/base/json.h"
#include "platform/analytics.h"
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
    const double deadline = Time::RealNow() + seconds;
    while (!isDone() && Time::RealNow() < deadline) co_await NextFrame();
}

}  // namespace

QM_REGISTER(SDKInitializer);

void SDKInitializer::Describe(Fields& fields) {
    fields.Add("conversionType", conversionType);
}

void SDKInitializer::OnStart() {
    if (std::exchange(RunState<Sequence>().hasBegun, true)) return Destroy(node);
    Scenes::KeepAcrossLoads(node);
    Run(Init());
}

Routine SDKInitializer::Init() {
    GameProfileManagerSO::Instance();
    RemoteConfigManager::InitializeRemoteConfig();
    co_await WaitAtMost(kFetchPatienceSeconds, RemoteConfigManager::firebaseFectchComplete);

    if (conversionType == ConversionDataType::Appsflyer) co_await StartAttribution();

    GameServices::Instance()->Initialize();
    co_await Until([] { return GameServices::isReady(); });
}

Routine SDKInitializer::StartAttribution() {
    Attribution::Start({this, [this] { isAFinitialized = true; }}, {});
    co_await Until([this] { return isAFinitialized || Time::RealNow() > kAttributionGraceSeconds; });
}

}  // namespace qm
