#pragma once

#include "core/singleton.h"
#include "data/data_signals.h"

namespace qm {

// Reminds the player, while they are away, of what is waiting. There is at most one reminder of each type.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    void OnCreate() override;

    void SendNotification(NotificationType type, double delaySeconds);
    void CancelNotification(NotificationType type);
};

}  // namespace qm
