/*
 * Counts taps on shop buttons and sends the total when the app quits. Each ShopOpenLog adds to the
 * one lasting SessionLog, so the count carries over scene changes.
 */
#include "shell/session/session_log.h"

#include "engine/ui/button.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

QM_REGISTER(SessionLog);
QM_REGISTER(ShopOpenLog);

void SessionLog::OnAppQuit() {
    LogSessionToFirebase();
    GameAnalyticsI::LogQuitGame();
}

void SessionLog::LogSessionToFirebase() const {
    // A run without a shop visit sends no session entry.
    if (shopOpenNumber > 0) GameAnalyticsI::LogSessionInfo(/*sessionId=*/0, shopOpenNumber);
}

void ShopOpenLog::Describe(Fields& fields) {
    fields.Add("screenName", screenName);
    fields.Add("logName", logName);
}

void ShopOpenLog::OnCreate() {
    Get<Button>()->onClick.Connect(this, [this] {
        GameAnalytics::LogEventButton(screenName, logName);
        // The tap itself is reported even when there is no SessionLog to count it.
        if (SessionLog::Instance) ++SessionLog::Instance->shopOpenNumber;
    });
}

}  // namespace qm
