/*
 * Builds the standard ad, stage and progress events and lets them through only when the allow-list
 * holds their names. The list comes from the backend into run state, and is filled from the stored
 * one while it is empty. LogStageStart raises a stage's play count and LogStageEnd its win count,
 * each before reading it, so an event includes the play it reports. The two must therefore be
 * called in that order, with the same stage and mode text. Counters, user properties and
 * attribution do not pass through the list, so they move even when the event itself is dropped.
 */
#include "services/ads_analytics/analytics/game_analytics_v2.h"

#include <algorithm>

#include "core/main_thread_dispatcher.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/player_data_model.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/ads_analytics/player_query.h"

namespace qm::GameAnalyticsV2 {
namespace {

// The one mediation that counts revenue in millionths.
constexpr std::string_view kDirectMediation = "admob";
// A value of 2500 from that mediation is 0.0025 in whole units of currency.
constexpr double kMicrosPerUnit = 1e6;

// The allow-list; while it is empty, the stored one governs.
struct EventList {
    // Empty means "not known yet", not "nothing allowed": LogEventFirebaseV2 then turns to the
    // stored list.
    std::vector<std::string> events;

    void Describe(Fields& fields) { fields.Add("events", events); }
};

// `more` must be another list than `parameters`, since a vector cannot insert a range of its own
// elements.
void Append(EventParameters& parameters, const EventParameters& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
}

// The caller's extras follow the standard parameters. Names are not compared, so an extra with a
// standard name would stand in the list twice.
void Send(std::string_view name, EventParameters parameters, const EventParameters& more) {
    Append(parameters, more);
    LogEventFirebaseV2(name, std::move(parameters));
}

// Reports group by texts and sum numbers, so counts go out as both.
void AddCount(EventParameters& parameters, const std::string& name, int count) {
    // A stage of 7 gives `stage` with the number 7 and `stage_string` with the text "7".
    Append(parameters, {{name, count}, {name + "_string", ToText(count)}});
}

EventParameters StageParameters(int stage) {
    EventParameters parameters;
    AddCount(parameters, "stage", stage);
    return parameters;
}

EventParameters StageParameters(int stage, std::string_view mode) {
    EventParameters parameters = StageParameters(stage);
    parameters.push_back({"mode", mode});
    return parameters;
}

// The part that the request, load, click and impression events have in common. The network and
// unit name are empty if the caller did not fill them in.
EventParameters AdParameters(const AdDescription& ad) {
    return {{"ad_platform", ad.mediation},
            {"ad_source", ad.network},
            {"ad_format", ToString(ad.format)},
            {"ad_unit_name", ad.unitName}};
}

// The names are matched exactly, including case. Any other name, even an empty one, counts as the
// main mediation.
Attribution::Mediation MediationOf(std::string_view name) {
    if (name == kDirectMediation) return Attribution::Mediation::Direct;
    return name == "ironsource" ? Attribution::Mediation::Secondary : Attribution::Mediation::Main;
}

// Fifteen significant digits and no exponent.
std::string PlainDecimal(double value) {
    constexpr int kDigits = 15;
    constexpr int kMostDecimals = 28;
    // Zero has to leave here, because its logarithm is minus infinity and gives no number of
    // decimals.
    if (value == 0) return "0";
    // The further the first digit lies behind the point, the more decimals are needed. For 0.0025
    // the floor of the logarithm is -3, so 14 + 3 = 17 decimals; for 123.45 it is 2, so 12. The
    // clamp stops 1e-20 at 28 instead of 34, and keeps values from 1e15 upwards from asking for a
    // negative number.
    const int decimals = std::clamp(kDigits - 1 - FloorToInt(std::log10(std::abs(value))), 0, kMostDecimals);
    return ToText(value, decimals == 0 ? "0" : "0." + std::string(decimals, '#'));
}

// For mode "normal", stage 3 and "win" the key is "normal_stage_3_win_count". Counts are stored
// under these names, so a change to the pattern or to a mode's text starts them again.
ComposedKey<IntKey> StageCounter(int stage, std::string_view mode, std::string_view counted) {
    return ComposedKey<IntKey>(fmt::format("{}_stage_{}_{}_count", mode, stage, counted));
}

// The main mode has the plain name; every other adds its own.
std::string NameInMode(const IntKey& key, std::string_view mode, bool isMainMode) {
    return isMainMode ? std::string(key.name()) : fmt::format("{}_{}", key.name(), mode);
}

// The last stage passed follows each win, while the highest only rises. Winning stage 3 after
// stage 8 sets the last to 3 and leaves the highest at 8, and no user property is sent. The
// highest is kept for each mode apart, under the name from NameInMode.
void CountWin(int stage, std::string_view mode, bool isMainMode) {
    StageCounter(stage, mode, "win").Add(1);
    SDKLogsPrefs::LastStagePassed.Set(stage);
    const std::string name = NameInMode(PlayerDataModel::StageMax, mode, isMainMode);
    if (const IntKey highest(name); highest() < stage) {
        highest.Set(stage);
        GameAnalytics::LogFirebaseUserProperty(name, stage);
    }
}

}  // namespace

void GetEventIDFromServer() {
    // Without a connection the list is emptied, which hands control to the stored one. A reply
    // that cannot be read ends the same way, through the empty EventList below.
    if (!Device::IsReachable()) return SetEventList({});
    RestClient::SendGetRequest(
        RestAPIConstant::API_EVENT_FIREBASE_LIST, PlayerQuery(),
        {WholeRun(),
         [](const RestReply& reply) { SetEventList(reply.As<EventList>().value_or(EventList{}).events); }},
        RestClient::ReadAs<EventList>());
}

// Replaces the whole list for this run and does not write to the stored one.
void SetEventList(std::vector<std::string> eventIDs) {
    RunState<EventList>().events = std::move(eventIDs);
}

void LogEventFirebaseV2(std::string_view eventName, EventParameters parameters) {
    // A reference, so a list loaded from storage in the next step stays for later calls. If the
    // stored list is empty too, the event is dropped with a warning, and the next call looks in
    // storage again.
    std::vector<std::string>& allowed = RunState<EventList>().events;
    if (allowed.empty()) allowed = SDKLogsPrefs::EventFirebaseArray();
    if (std::ranges::count(allowed, eventName) == 0) return Log::Warning("Event ID not in list");
    GameAnalytics::LogEventFirebase(eventName, std::move(parameters));
}

// No placement is sent at this stage, unlike for a loaded or clicked ad.
void LogAdsRequest(const AdDescription& ad) {
    Send("ads_request", AdParameters(ad), {{"ad_position", ad.position}});
}

void LogAdsLoaded(const AdDescription& ad) {
    Send("ads_loaded", AdParameters(ad), {{"ad_position", ad.position}, {"ad_placement", ad.placement}});
}

void LogAdsClick(const AdDescription& ad) {
    Send("ads_click", AdParameters(ad), {{"ad_position", ad.position}, {"ad_placement", ad.placement}});
}

void LogAdsShowRequest(std::string_view adPosition, AdType adFormat) {
    LogEventFirebaseV2("ads_request_show", {{"ad_position", adPosition}, {"ad_format", ToString(adFormat)}});
}

void LogAdsImpression(const AdDescription& ad, double value, std::string_view country,
                      std::string_view currency) {
    // One NaN or infinity added to a running total would spoil it for good, so such a value counts
    // as 0. This comes before the division and before the value is used anywhere.
    if (!std::isfinite(value)) value = 0;
    if (ad.mediation == kDirectMediation) value /= kMicrosPerUnit;
    // The player's totals are changed in the dispatcher's update. The value and format are
    // captured as copies, because `ad` is a reference that may be gone by then.
    MainThreadDispatcher::ExecuteInUpdate({WholeRun(), [value, format = ad.format] {
                                               PlayerDataModel::SetLTVRevenue(value);
                                               PlayerDataModel::SetAdsCount(format);
                                           }});
    // The same revenue goes out twice, as a number and as plain decimal text.
    Send("ads_impression", AdParameters(ad),
         {{"value", value},
          {"m_value", PlainDecimal(value)},
          {"currency", currency},
          {"ad_position", ad.position},
          {"ad_placement", ad.placement},
          {"country", country}});
    // Attribution gets the value already converted to whole units, whether or not the allow-list
    // let the event above through.
    Attribution::LogAdRevenue(ad.mediation, MediationOf(ad.mediation), value, currency,
                              {{"ad_source", ad.network},
                               {"ad_format", ToString(ad.format)},
                               {"ad_unit_name", ad.unitName},
                               {"ad_position", ad.position},
                               {"country", country}});
}

void LogPlayCountStart(int stage, std::string_view mode, const EventParameters& customParams) {
    const IntKey& plays = PlayerDataModel::PlayCountCurrent;
    // Raised before it is read, so the event, the copy under the second key and the user property
    // all include this play.
    plays.Add(1);
    IntKey("tracking_play_count").Set(plays());
    EventParameters parameters = StageParameters(stage);
    AddCount(parameters, "tracking_play_count", plays());
    parameters.push_back({"mode", mode});
    GameAnalytics::LogFirebaseUserProperty(plays.name(), plays());
    Send("play_count_start", std::move(parameters), customParams);
}

void LogStageStart(int stage, std::string_view mode, bool isMainMode, const EventParameters& customParams) {
    // Has to come before GetPlayCount below: the first start of a stage reports 1, not 0.
    StageCounter(stage, mode, "play").Add(1);
    EventParameters parameters = StageParameters(stage, mode);
    AddCount(parameters, "stage_play_count", GetPlayCount(stage, mode));
    Send("stage_start", std::move(parameters), customParams);
    // One stored value serves all modes; it is the user property's name that tells them apart.
    PlayerDataModel::StageCurrent.Set(stage);
    GameAnalytics::LogFirebaseUserProperty(NameInMode(PlayerDataModel::StageCurrent, mode, isMainMode),
                                           stage);
}

void LogStageEnd(int stage, std::string_view mode, ResultState result, double playTime,
                 std::string_view resource, std::string_view percentComplete, bool isMainMode,
                 const EventParameters& customParams) {
    const bool won = result == ResultState::win;
    // Must come before the win count is read, or a first win would read 0 and `is_first_pass`
    // would be false. The play count is not touched here, as LogStageStart has already raised it.
    if (won) CountWin(stage, mode, isMainMode);
    const int plays = GetPlayCount(stage, mode);
    const int wins = GetWinCount(stage, mode);

    EventParameters parameters = StageParameters(stage, mode);
    AddCount(parameters, "stage_play_count", plays);
    AddCount(parameters, "win_count", wins);
    // Two losses and then a win give 3 plays and 1 win: a first pass, but not at the first time. A
    // loss after that still finds 1 win, and the test of `won` keeps both flags false.
    Append(parameters, {{"resource", resource},
                        {"result", ToString(result)},
                        {"percent_stage_complete", percentComplete},
                        {"stage_play_time", playTime},
                        {"is_first_pass", won && wins == 1},
                        {"pass_at_first_time", won && plays == 1}});
    Send("stage_end", std::move(parameters), customParams);
    // Sent for losses too, with the result as a parameter to tell them apart.
    GameAnalytics::LogEventAppsFlyer("af_level_achieved",
                                     {{"stage", stage}, {"mode", mode}, {"result", ToString(result)}});
}

// Reads the counter that LogStageStart raises; asking does not change it.
int GetPlayCount(int stage, std::string_view mode) {
    return StageCounter(stage, mode, "play")();
}

int GetWinCount(int stage, std::string_view mode) {
    return StageCounter(stage, mode, "win")();
}

void LogLevelUp(std::string_view charID, int levelBefore, int levelAfter) {
    LogEventFirebaseV2(
        "user_level_up",
        {{"character_id", charID}, {"level_before", levelBefore}, {"level_after", levelAfter}});
}

void LogRankUp(std::string_view charID, int rankBefore, int rankAfter) {
    LogEventFirebaseV2("user_rank_up",
                       {{"character_id", charID}, {"rank_before", rankBefore}, {"rank_after", rankAfter}});
}

// The stage goes out in both forms, then the mode and the action, and the caller's extras come
// last.
void LogUserAction(std::string_view actionName, int stage, std::string_view mode,
                   const EventParameters& customParams) {
    EventParameters parameters = StageParameters(stage, mode);
    parameters.push_back({"user_action", actionName});
    Send("user_action", std::move(parameters), customParams);
}

}  // namespace qm::GameAnalyticsV2
