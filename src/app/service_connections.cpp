/*
 * Wires signals to the services that act on them, so that neither side has to know the other: the
 * saved data's notification signals reach the notification manager, and the backend's word that
 * quests are due reaches the quest manager. ConnectServices also hands over the referral settings
 * and connects ads and analytics.
 */
#include "app/service_connections.h"

#include "data/constants.h"
#include "data/data_signals.h"
#include "live/quests/daily_quest_manager.h"
#include "services/ads_analytics/ads_analytics.h"
#include "services/backend/game_services.h"
#include "services/backend/local_notification_manager.h"
#include "services/backend/network_sync.h"

namespace qm {
namespace {

void ConnectNotifications() {
    DataSignals& data = DataSignals::Instance();
    // The manager is looked up at each signal, not kept; when there is none, the request is
    // dropped.
    data.notificationScheduled.Connect(WholeRun(), [](NotificationType type, double delaySeconds) {
        if (const auto manager = LocalNotificationManager::Instance())
            manager->SendNotification(type, delaySeconds);
    });
    data.notificationCancelled.Connect(WholeRun(), [](NotificationType type) {
        if (const auto manager = LocalNotificationManager::Instance()) manager->CancelNotification(type);
    });
}

void ConnectDailyQuests() {
    NetworkSync::NewQuestsDue().Connect(WholeRun(),
                                        [] { DailyQuestManager::Instance()->GenerateNewQuests(); });
}

void SetUpReferrals() {
    GameServices::Instance()->SetReferralSetupInfo(
        {.referralEventId = Constants::REFERRAL_EVENT_ID,
         .baseDomain = Constants::REFERRAL_BASE_DOMAIN(),
         .referralDomain = Constants::REFERRAL_DOMAIN(),
         .androidMinimumVersion = Constants::ANDROID_MINIMUM_VERSION,
         .iosMinimumVersion = Constants::IOS_MINIMUM_VERSION});
}

}  // namespace

void ConnectServices() {
    ConnectNotifications();
    ConnectDailyQuests();
    SetUpReferrals();
    ConnectAdsAndAnalytics();
}

}  // namespace qm
