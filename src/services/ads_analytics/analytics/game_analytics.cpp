/*
 * Sends events and user properties to the analytics services, each with its own rule for a service
 * that is not ready. Firebase calls wait in a list until SetFirebaseInitialized runs them, while
 * Facebook events are dropped until that service is up. An ordinary event goes through the main
 * thread queue, gets its sequence number there, and is then sent or left waiting. The marks for a
 * level's first start and first pass are kept in saved keys.
 */
#include "services/ads_analytics/analytics/game_analytics.h"

#include "core/main_thread_dispatcher.h"
#include "engine/base/run_state.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/social.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"

namespace qm::GameAnalytics {
namespace {

struct Readiness {
    bool analytics = false;
    bool social = false;
    std::vector<std::function<void()>> onFinishFirebaseInit;
};

// Runs the call at once or keeps it for later, so it must own its data and not refer to the
// caller's variables.
void WhenReady(std::function<void()> call) {
    if (isFirebaseInitialized()) return call();
    RunState<Readiness>().onFinishFirebaseInit.push_back(std::move(call));
}

// The number is taken before any wait for the service, so events held back keep the order in which
// they were numbered. The counter is raised first: an event that finds it at 6 is sent as 7.
void NumberAndSend(const std::string& name, EventParameters parameters) {
    SDKLogsPrefs::eventSequence.Add(1);
    parameters.push_back({"event_sequence", SDKLogsPrefs::eventSequence()});
    WhenReady([name, parameters = std::move(parameters)] { Analytics::LogEvent(name, parameters); });
}

// The saved key of one mark of one level, such as stage_7_first_pass.
ComposedKey<BoolKey> StageMark(int level, std::string_view mark) {
    return ComposedKey<BoolKey>(fmt::format("stage_{}_{}", level, mark));
}

}  // namespace

bool isFirebaseInitialized() {
    return RunState<Readiness>().analytics;
}

void SetFirebaseInitialized(bool ready) {
    RunState<Readiness>().analytics = ready;
    if (!ready) return;
    // The flag is already set and the list emptied before the calls run, so a call that logs
    // something more goes straight out, and a second initialization repeats nothing.
    for (const auto& call : std::exchange(RunState<Readiness>().onFinishFirebaseInit, {})) call();
}

void SetFBInitialized(bool ready) {
    RunState<Readiness>().social = ready;
}

void LogEventFirebase(std::string_view eventName, EventParameters parameters) {
    MainThreadDispatcher::ExecuteInUpdate(
        {WholeRun(), [name = std::string(eventName), parameters = std::move(parameters)] {
             NumberAndSend(name, parameters);
         }});
}

// Skips the main thread queue and the sequence number, but still waits for the service.
void LogFirebaseDirectly(std::string_view name) {
    WhenReady([name = std::string(name)] { Analytics::LogEvent(name); });
}

void LogFirebaseUserProperty(std::string_view userProperty, const EventValue& value) {
    WhenReady(
        [name = std::string(userProperty), text = value.Text()] { Analytics::SetUserProperty(name, text); });
}

void SetUserID(std::string_view uid) {
    WhenReady([id = std::string(uid)] {
        Analytics::SetUserId(id);
        Analytics::SetUserProperty(AnalyticEventString::USER_ID, id);
        Attribution::SetCustomerUserId(id);
        Analytics::SetCrashReportUserId(id);
    });
}

void LogEventFacebook(std::string_view eventName, const EventParameters& parameters) {
    if (RunState<Readiness>().social) Social::LogAppEvent(eventName, parameters);
}

// Works on a copy in which each value is turned into text.
void LogEventAppsFlyer(std::string_view eventName, const EventParameters& parameters) {
    EventParameters texts = parameters;
    for (EventParameter& parameter : texts) parameter.value = parameter.value.Text();
    Attribution::LogEvent(eventName, texts);
}

void LogFirstAppVersion() {
    LogFirebaseUserProperty("first_app_version", Device::AppVersion());
}

void LogTutorialBegin() {
    LogEventFirebase("tutorial_begin");
}

void LogTutorialComplete() {
    LogEventFirebase("tutorial_complete");
}

void LogBackGamePlay(int currentLevel) {
    LogEventFirebase("back_to_menu", {{"level", currentLevel}});
}

void LogLevelUp(int level) {
    LogEventFirebase("level_up", {{"level", level}});
}

void LogRateUs5Stars() {
    LogEventFirebase("rate_us_5star");
}

void LogRateUsShow() {
    LogEventFirebase("rate_us_show");
}

// The level is part of the event's name, so each level has an event of its own:
// stage_7_fail_before_first_pass for level 7.
void LogFail(int level, int loseCount) {
    LogEventFirebase(fmt::format("stage_{}_fail_before_first_pass", level), {{"fail_time(s)", loseCount}});
}

void LogRewarded(RewardedPositionType type) {
    LogEventFirebase("reward_view", {{"type", ToString(type)}});
}

bool checkLevelFirstStart(int level) {
    return StageMark(level, "first_start")();
}

void setLevelFirstStart(int level) {
    StageMark(level, "first_start").Set(true);
}

bool checkLevelFirstPass(int level) {
    return StageMark(level, "first_pass")();
}

void setLevelFirstPass(int level) {
    StageMark(level, "first_pass").Set(true);
}

}  // namespace qm::GameAnalytics
