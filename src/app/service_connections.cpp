#include "app/service_connections.h"

#include "data/data_signals.h"
#include "services/backend/local_notification_manager.h"

namespace qm {
namespace {

void ConnectNotifications() {
    DataSignals& data = DataSignals::Instance();
    data.notificationScheduled.Connect(WholeRun(), [](NotificationType type, double delaySeconds) {
        if (const auto manager = LocalNotificationManager::Instance())
            manager->SendNotification(type, delaySeconds);
    });
    data.notificationCancelled.Connect(WholeRun(), [](NotificationType type) {
        if (const auto manager = LocalNotificationManager::Instance()) manager->CancelNotification(type);
    });
}

}  // namespace

void ConnectServices() {
    ConnectNotifications();
}

}  // namespace qm
