#include "live/events/event_clock.h"

#include "core/util/time_stamp.h"
#include "data/prefs/pref_key.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/text/localization.h"
#include "platform/clock.h"

namespace qm {

void StoreDate(const TextKey& key, double date) {
    const DateTime at = JavaTimeStampToDateTime(date);
    key.Set(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute,
                        at.second));
}

std::optional<double> StoredDate(const TextKey& key) {
    return Clock::Parse(key().value_or(""));
}

double SecondsUntil(double date) {
    return DeltaSecond(date, Clock::LocalNow());
}

std::string ClockText(double seconds) {
    const int left = ToInt(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour,
                       left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute);
}

CountdownTexts CountdownOf(std::string_view term, double seconds) {
    const int left = ToInt(seconds);
    std::string time = ClockText(seconds);
    std::string brief = time;
    if (left >= kSecondsPerDay) {
        brief = Format("{0}d", left / kSecondsPerDay);
        const int hours = left % kSecondsPerDay / kSecondsPerHour;
        time = Format("{0} {1}h {2}m", brief, hours, left % kSecondsPerHour / kSecondsPerMinute);
    }
    return {Localize(term, time), brief};
}

}  // namespace qm
