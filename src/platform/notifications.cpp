/*
 * Writes each request as an event under one service name and keeps nothing itself, so scheduling,
 * replacing and cancelling are only lines in the log, in the order of the calls.
 */
#include "platform/notifications.h"

#include <cmath>

#include "platform/event_log.h"

namespace qm::Notifications {
namespace {

constexpr char kService[] = "notifications";

}  // namespace

void RegisterChannel(const Channel& channel) {
    EventLog::Append(kService, "channel",
                     {{"id", channel.id},
                      {"name", channel.name},
                      {"description", channel.description},
                      {"importance", channel.importance}});
}

// The fire time is rounded to a whole number, so 1000.6 is logged as 1001.
void Schedule(const Notification& notification) {
    EventLog::Append(kService, "schedule",
                     {{"id", notification.id},
                      {"channel", notification.channel},
                      {"text", notification.text},
                      {"fireTime", std::llround(notification.fireTime)}});
}

void Cancel(int id) {
    EventLog::Append(kService, "cancel", {{"id", id}});
}

}  // namespace qm::Notifications
