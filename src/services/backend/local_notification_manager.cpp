#include "services/backend/local_notification_manager.h"

#include "core/util/time_stamp.h"
#include "engine/text/localization.h"
#include "platform/clock.h"
#include "platform/notifications.h"

namespace qm {
namespace {

constexpr char kChannel[] = "channel_id";

std::string TextOf(NotificationType type) {
    if (type == NotificationType::FullEnergy) return Localize("noti_full_energy");
    if (type == NotificationType::UpgradePlane) return Localize("noti_upgrade_plane");
    return Localize("noti_daily_gift");
}

}  // namespace

QM_REGISTER(LocalNotificationManager);

void LocalNotificationManager::OnCreate() {
    Notifications::RegisterChannel(
        {.id = kChannel, .name = "Default Channel", .description = "Generic notifications"});
}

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
