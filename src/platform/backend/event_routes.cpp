// The built-in backend's special events, which come round every year in the player's own calendar.

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/backend/backend_routes.h"
#include "platform/clock.h"

namespace qm::backend {
namespace {

constexpr double kMinute = 60'000;

int ThisYear() {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds(std::llround(Clock::LocalNow()))};
    return static_cast<int>(year_month_day(floor<days>(now)).year());
}

// "+05:30"
std::string Zone() {
    const int minutes = ToInt(std::abs(Clock::UtcOffset()) / kMinute);
    return fmt::format("{}{:02}:{:02}", Clock::UtcOffset() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// The definition of the season that starts in `year`, with its dates in full; nothing unless that is on now.
// A season with a date that the calendar cannot show, before the year 1 or after 9999, is never on.
std::optional<Json> InSeason(Json definition, int year) {
    const std::string start = definition.at("startAt");
    const auto dated = [&](const char* member) {
        const std::string dayAndTime = definition.at(member);
        return fmt::format("{:04}-{}", dayAndTime < start ? year + 1 : year, dayAndTime);
    };
    const double now = Clock::LocalNow();
    const std::optional<double> startsAt = Clock::Parse(dated("startAt"));
    const std::optional<double> endsAt = Clock::Parse(dated("endRewardAt"));
    if (year < 1 || !startsAt || !endsAt || now < *startsAt || now > *endsAt) return std::nullopt;
    for (const char* member : {"startAt", "endAt", "endRewardAt"}) {
        definition[member] = dated(member) + " " + Zone();
    }
    return definition;
}

}  // namespace

Json ListEvents(const Call&) {
    Json events = Json::array();
    for (const Json& event : Shipped("events")) {
        for (const int year : {ThisYear() - 1, ThisYear()}) {
            if (const std::optional<Json> definition = InSeason(event.at("definition"), year)) {
                events.push_back(
                    {{"definition", DumpJson(*definition)}, {"data", DumpJson(event.at("data"))}});
            }
        }
    }
    return {{"events", events}};
}

}  // namespace qm::backend
