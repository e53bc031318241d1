/*
 * Looks configuration values up as texts, first in the remote service and then in a table of
 * defaults, and converts them to the type the reader asks for. The service, the table, the
 * end-of-fetch flag and its signal share one State for the run. InitializeRemoteConfig creates the
 * service and starts the fetch, and FetchComplete records its end and tells the listeners. The
 * named readers at the end choose a key and, for some, a fallback for the time before the service
 * exists.
 */
#include "services/backend/remote_config_manager.h"

#include "engine/base/format.h"
#include "engine/prelude.h"
#include "platform/device.h"
#include "platform/remote_config_service.h"

namespace qm {
namespace {

using namespace StringConstants;

constexpr char RMCF_AD_PLAY_COUNT[] = "ad_play_count";
constexpr char RMCF_AD_STAGE_INDEX[] = "ad_stage_index";
constexpr char RMCF_VERSION_FORCE_UPDATE[] = "force_update";
constexpr char RMCF_VERSION_UPDATE_MESSAGE[] = "upgrade_message";
constexpr char RMCF_EVENT_STARTER_DISCOUNT[] = "starter_discount";
constexpr char RMCF_EVENT_NAVI[] = "navi";
constexpr char RMCF_TUTORIAL_ENABLE[] = "tutorial_enabled";
constexpr char RMCF_INVITE_FRIENDS_REWARD[] = "invite_friends_reward";
constexpr char RMCF_LOGIN_FB_REWARD[] = "login_fb_reward";
constexpr char RMCF_GIFTCODE_REWARD[] = "giftcode_reward";
constexpr char RMCF_LOGIN_ENABLE[] = "enable_login";
// This key and the two after it have no row in the table of defaults, so only the service can give
// them a value.
constexpr char RMCF_GAME_DATA_CONFIG[] = "android_game_data_v206";
constexpr char RMCF_SUGGESTION_CONFIG[] = "suggestion_events";
constexpr char RMCF_NOEL_EVENT_STATE[] = "event_xmas";

constexpr char kUpdateMessage[] = "Please update the latest version!";
// One text serves as the default of three reward keys, so an edit here changes all three.
constexpr char kReward[] = R"({"gem":50,"coin":50})";
// The two literals join into a single JSON object; the comma that ends the first half is needed to
// separate its members from the second.
constexpr char kAdNetworks[] =
    R"({"indexType":1,"delayToFirstInter":60,"interInterval":25,"interDelayAfterRewarded":20,"positions":[],)"
    R"("adNetworks":["ironsource","maxapplovin"],"adsNetworksShowRate":[0.5,0.5],"logNetwork":["firebase"]})";

// As with the service, every value is a text that its reader converts.
struct State {
    // The keys are views, so they must refer to text that outlives the table, as the constants do.
    // The default for the latest version is the running app's own version, so without a remote
    // value a comparison of the two finds no newer release.
    const OrderedMap<std::string_view, std::string> defaults{
        {RC_NETWORK_CONFIG, kAdNetworks},
        {RC_CHECK_INTERNET_CONNECT, "true"},
        {RC_ENABLE_SERVER_ANALYTICS, "false"},
        {RC_ENABLE_SPLASH_ADS, "true"},
        {RC_ENABLE_FORCE_UPDATE, "true"},
        {RC_CURRENT_LASTEST_VERSION, Device::AppVersion()},
        {RC_APP_UPDATE_TYPE, "Flexible"},
        {RC_VERSION_UPDATE_MESSAGE, kUpdateMessage},
        {RC_KPI_PER_USER, "0.00001"},
        {RC_CHECKING_LEVEL_AMOUNT, "500"},
        {RC_CAN_SHOW_AOA, "true"},
        {RC_APPOPEN_INTERVAL, "45"},
        {RC_EVENT_LIST, ""},
        {RC_LOG_AF_IMPRESSION, "false"},
        {RC_REWARD_REPLACE, "true"},
        {RC_CONFIG_METHOD_SETTING, "0"},

        {RMCF_AD_PLAY_COUNT, "2"},
        {RMCF_AD_STAGE_INDEX, "3"},
        {RMCF_VERSION_FORCE_UPDATE, "false"},
        {RMCF_VERSION_UPDATE_MESSAGE, kUpdateMessage},
        {RMCF_EVENT_STARTER_DISCOUNT, "0"},
        {RMCF_EVENT_NAVI, "0"},
        {RMCF_TUTORIAL_ENABLE, "true"},
        {RMCF_INVITE_FRIENDS_REWARD, kReward},
        {RMCF_LOGIN_FB_REWARD, kReward},
        {RMCF_GIFTCODE_REWARD, kReward},
        {RMCF_LOGIN_ENABLE, "false"},
    };
    // Being filled is also the mark that the service has been set up; isFirebaseInitialized tests
    // just this.
    std::optional<RemoteConfigService> service;
    bool fetchComplete = false;
    Signal<> onDone;
};

std::string DefaultOf(std::string_view key) {
    const std::string* value = RunState<State>().defaults.Find(key);
    return value ? *value : "";
}

// Accepts 1 and 0 besides what ParseBool takes. Text that neither understands gives no value, and
// Read then turns to the default.
std::optional<bool> ParseSwitch(std::string_view text) {
    if (text == "1" || text == "0") return text == "1";
    return ParseBool(text);
}

// A remote value of the wrong kind counts as none.
template <class T>
T Read(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
    // GetString already falls back to the default when the service has no value; the second parse
    // is for a remote text that does not convert. If ad_play_count arrives as "abc", ParseLong
    // gives nothing and the registered "2" is read instead.
    if (const std::optional<T> value = parse(RemoteConfigManager::GetString(key))) return *value;
    return parse(DefaultOf(key)).value_or(T{});
}

// The value is read as 64 bits and narrowed through Saturate, because a plain cast would wrap
// 3000000000 to -1294967296.
int ReadInt(std::string_view key, int fallback) {
    return Saturate(RemoteConfigManager::GetLong(key, fallback));
}

// A failed fetch counts as an end too, so nobody waits for it in vain. The flag is set before the
// signal is raised, so a listener that asks firebaseFectchComplete() gets true.
void FetchComplete(bool succeeded) {
    if (succeeded) {
        Log::Info("Remote data loaded and ready for use.");
    } else {
        Log::Error("FetchComplete was unsuccessful");
    }
    State& state = RunState<State>();
    state.fetchComplete = true;
    state.onDone.EmitGuarded("the end of the remote configuration's fetch");
}

}  // namespace

void RemoteConfigManager::InitializeRemoteConfig() {
    // The service stays in place once made, so later calls do nothing, and a failed fetch is not
    // tried again in this run.
    if (isFirebaseInitialized()) return;
    Log::Info("Fetching data...");
    RunState<State>().service.emplace().FetchAndActivate({WholeRun(), FetchComplete});
}

// True as soon as the service has been created, which is before the fetch has ended.
bool RemoteConfigManager::isFirebaseInitialized() {
    return RunState<State>().service.has_value();
}

bool RemoteConfigManager::firebaseFectchComplete() {
    return RunState<State>().fetchComplete;
}

Signal<>& RemoteConfigManager::OnRemoteConfigDone() {
    return RunState<State>().onDone;
}

// Once the service exists, the fallback is ignored even for a key it does not know; the registered
// default applies then. The three overloads below follow the same rule.
int64_t RemoteConfigManager::GetLong(std::string_view key, int64_t fallback) {
    return isFirebaseInitialized() ? GetLong(key) : fallback;
}

bool RemoteConfigManager::GetBool(std::string_view key, bool fallback) {
    return isFirebaseInitialized() ? GetBool(key) : fallback;
}

double RemoteConfigManager::GetDouble(std::string_view key, double fallback) {
    return isFirebaseInitialized() ? GetDouble(key) : fallback;
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view fallback) {
    return isFirebaseInitialized() ? GetString(key) : std::string(fallback);
}

int64_t RemoteConfigManager::GetLong(std::string_view key) {
    return Read(key, ParseLong);
}

bool RemoteConfigManager::GetBool(std::string_view key) {
    return Read(key, ParseSwitch);
}

double RemoteConfigManager::GetDouble(std::string_view key) {
    return Read(key, ParseDouble);
}

// Works before InitializeRemoteConfig as well: with no service the lookup goes straight to the
// table. The text is copied, so the caller does not depend on the service's storage.
std::string RemoteConfigManager::GetString(std::string_view key) {
    const std::optional<RemoteConfigService>& service = RunState<State>().service;
    const std::string* value = service ? service->Find(key) : nullptr;
    return value ? *value : DefaultOf(key);
}

// clang-format off
std::string RemoteConfigManager::lastestVersion() { return GetString(RC_CURRENT_LASTEST_VERSION); }
std::string RemoteConfigManager::appUpdateType() { return GetString(RC_APP_UPDATE_TYPE); }
std::string RemoteConfigManager::updateMessage() { return GetString(RC_VERSION_UPDATE_MESSAGE); }
// The answer is false until the service exists; from then on the registered default, true, holds
// unless a remote value overrides it.
bool RemoteConfigManager::enableForceUpdate() { return GetBool(RC_ENABLE_FORCE_UPDATE, false); }

int RemoteConfigManagerI::adPlayCount() { return ReadInt(RMCF_AD_PLAY_COUNT, 2); }
int RemoteConfigManagerI::adStageIndex() { return ReadInt(RMCF_AD_STAGE_INDEX, 4); }
// With no fallback passed, this reader gives the registered default even before the service
// exists.
bool RemoteConfigManagerI::forceUpdate() { return GetBool(RMCF_VERSION_FORCE_UPDATE); }
int RemoteConfigManagerI::starterDiscount() { return ReadInt(RMCF_EVENT_STARTER_DISCOUNT, 0); }
int RemoteConfigManagerI::navi() { return ReadInt(RMCF_EVENT_NAVI, 0); }
bool RemoteConfigManagerI::tutorialEnable() { return GetBool(RMCF_TUTORIAL_ENABLE); }
bool RemoteConfigManagerI::LoginEnable() { return GetBool(RMCF_LOGIN_ENABLE); }
bool RemoteConfigManagerI::NoelState() { return GetBool(RMCF_NOEL_EVENT_STATE); }
std::string RemoteConfigManagerI::rewardInviteFriends() { return GetString(RMCF_INVITE_FRIENDS_REWARD); }
std::string RemoteConfigManagerI::rewardLoginReward() { return GetString(RMCF_LOGIN_FB_REWARD); }
std::string RemoteConfigManagerI::rewardGiftcode() { return GetString(RMCF_GIFTCODE_REWARD); }
// The "{}" is given only before the service exists. Afterwards a missing value comes back as empty
// text, so a caller has to handle both forms.
std::string RemoteConfigManagerI::GameData() { return GetString(RMCF_GAME_DATA_CONFIG, "{}"); }
std::string RemoteConfigManagerI::SuggestionPackage() { return GetString(RMCF_SUGGESTION_CONFIG, "{}"); }
// clang-format on

}  // namespace qm
