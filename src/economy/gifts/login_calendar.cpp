/*
 * Decides which login gift can be claimed and grants it. Claim plans the next reminders, raises
 * the saved count, applies the gift and then posts the event that tells the screens to redraw.
 */
#include "economy/gifts/login_calendar.h"

#include "core/events/event_dispatcher.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "platform/clock.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "services/backend/local_notification_manager.h"

namespace qm::LoginCalendar {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kReminderHour = 10;
constexpr int kReminderMinute = 30;

void PlanReminders() {
    const std::array<double, 3> delays = ReminderDelays(Clock::LocalNow());
    const NotificationType types[] = {NotificationType::DailyGift, NotificationType::DailyGift1,
                                      NotificationType::DailyGift2};
    const Ref<LocalNotificationManager> reminders = LocalNotificationManager::Instance();
    if (!reminders) return;
    for (size_t i = 0; i < delays.size(); ++i) {
        reminders->CancelNotification(types[i]);
        reminders->SendNotification(types[i], delays[i]);
    }
}

}  // namespace

bool IsClaimable(int day) {
    const int due = Saved::loginDay();
    // Days count from 0 and loginDay from 1: with loginDay 3 and 2 gifts received, only day 2
    // passes, and once the count is 3 it no longer does.
    return day + 1 == due && Saved::receivedLoginReward() < due &&
           day < Count(DataManager::Instance().dailyGifts);
}

bool Claim(int day) {
    if (!IsClaimable(day)) return false;
    PlanReminders();
    GameAnalyticsI::LogLoginDay(Saved::loginDay());
    // Raised before the event is posted, so listeners that redraw already read the new count.
    Saved::receivedLoginReward.Add(1);
    DataManager::Instance().dailyGifts.at(day)->Apply();
    PostEvent(EventID::OnPlayerDailyRewardReceived);
    return true;
}

std::array<double, 3> ReminderDelays(double now) {
    const double first = DeltaSecondToNextDayinTime(now, kReminderHour, kReminderMinute);
    // If the first reminder is 3600 seconds away, the others follow at 90000 and 176400.
    return {first, first + kSecondsPerDay, first + 2.0 * kSecondsPerDay};
}

}  // namespace qm::LoginCalendar
