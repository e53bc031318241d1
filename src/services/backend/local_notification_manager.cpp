/*
 * Turns each reminder type into a scheduled platform notification. The number of the type serves
 * as the notification's id, so cancelling needs only the type. OnCreate registers the channel that
 * the scheduled reminders name.
 */
#include "services/backend/local_notification_manager.h"

#include "core/util/time_stamp.h"
#include "engine/text/localization.h"
#include "platform/clock.h"
#include "platform/notifications.h"

namespace qm {
namespace {

constexpr char kChannel[] = "channel_id";

// The daily gift's later reminders, a day and two days on, carry no text of their own.
std::string TextOf(NotificationType type) {
    switch (type) {
        case NotificationType::FullEnergy: return Localize("noti_full_energy");
        case NotificationType::DailyGift: return Localize("noti_daily_gift");
        case NotificationType::UpgradePlane: return Localize("noti_upgrade_plane");
        case NotificationType::DailyGift1:
        case NotificationType::DailyGift2: return "";
    }
    return "";
}

}  // namespace

QM_REGISTER(LocalNotificationManager);

void LocalNotificationManager::OnCreate() {
    Notifications::RegisterChannel(
        {.id = kChannel, .name = "Default Channel", .description = "Generic notifications"});
}

// The fire time is in milliseconds of the device's local clock: a delay of 90 seconds adds 90000
// to the present moment. Renumbering NotificationType would leave reminders already scheduled
// under ids that CancelNotification no longer matches.
void LocalNotificationManager::SendNotification(NotificationType type, double delaySeconds) {
    Notifications::Schedule({.id = static_cast<int>(type),
                             .channel = kChannel,
                             .text = TextOf(type),
                             .fireTime = Clock::DeviceLocalNow() + delaySeconds * kMillisPerSecond});
}

void LocalNotificationManager::CancelNotification(NotificationType type) {
    Notifications::Cancel(static_cast<int>(type));
}

}  // namespace qm
