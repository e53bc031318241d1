// Local notifications. The desktop shows none: what is asked for goes to the event log.
#pragma once

#include <string>

namespace qm::Notifications {

struct Channel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string text;
    double fireTime = 0;  // On the device's own local clock.
};

void RegisterChannel(const Channel& channel);
// Replaces the one with the same id.
void Schedule(const Notification& notification);
void Cancel(int id);

}  // namespace qm::Notifications
