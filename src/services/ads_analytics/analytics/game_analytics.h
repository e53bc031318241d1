#pragma once

#include <string_view>

#include "platform/event_log.h"
#include "services/ads_analytics/ads/ad_types.h"

// The door through which every analytics record leaves. Events are numbered, and whatever comes before the
// analytics service is ready waits for it, in order.
namespace qm::GameAnalytics {

bool isFirebaseInitialized();
// True releases everything that has waited.
void SetFirebaseInitialized(bool ready);
// Until this is set, LogEventFacebook drops its events.
void SetFBInitialized(bool ready);

// The event takes its "event_sequence" number in the dispatcher's next pass.
void LogEventFirebase(std::string_view eventName, EventParameters parameters = {});
// Without a number.
void LogFirebaseDirectly(std::string_view name);
void LogFirebaseUserProperty(std::string_view userProperty, const EventValue& value);
// For analytics, attribution and crash reports alike.
void SetUserID(std::string_view uid);
void LogEventFacebook(std::string_view eventName, const EventParameters& parameters = {});
void LogEventAppsFlyer(std::string_view eventName, const EventParameters& parameters = {});

void LogFirstAppVersion();
void LogTutorialBegin();
void LogTutorialComplete();
void LogBackGamePlay(int currentLevel);
void LogLevelUp(int level);
void LogRateUs5Stars();
void LogRateUsShow();
void LogFail(int level, int loseCount);
void LogRewarded(RewardedPositionType type);
// Marks where a tap could be reported. None is.
inline void LogEventButton(std::string_view /*nameScreen*/, std::string_view /*nameButton*/) {}

bool checkLevelFirstStart(int level);
void setLevelFirstStart(int level);
bool checkLevelFirstPass(int level);
void setLevelFirstPass(int level);

}  // namespace qm::GameAnalytics

// The names of the user properties that start-up and registration set.
namespace qm::AnalyticEventString {

inline constexpr std::string_view USER_ID = "user_id";
inline constexpr std::string_view DEVICE_ID = "device_id";
inline constexpr std::string_view AF_ID = "af_id";
inline constexpr std::string_view TRAFFIC_SOURCE = "traffic_source";
inline constexpr std::string_view TRAFFIC_CAMPAIGN = "traffic_campaign";
inline constexpr std::string_view TRAFFIC_AD_TYPE = "traffic_ad_type";
inline constexpr std::string_view TRAFFIC_AD_ID = "traffic_ad_id";
inline constexpr std::string_view TRAFFIC_MEDIUM = "traffic_medium";
inline constexpr std::string_view TRAFFIC_COST = "traffic_cost";

}  // namespace qm::AnalyticEventString
