/*
 * Stores event dates as text, reads them back and words the time that is left.
 */
#include "live/events/event_clock.h"

#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/prefs/game_clock.h"
#include "data/prefs/pref_key.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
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
    return DeltaSecond(date, GameClock::LocalNow());
}

// Below a day the time goes through ToAllHourTimeString; from exactly one day up it is split into
// days, hours and minutes. 93784 seconds leave 7384 after one day, which makes 2 hours, and 184
// after the full hours, which makes 3 minutes: "1d 2h 3m".
CountdownTexts CountdownOf(const std::string& label, double seconds) {
    const int left = ToInt(seconds);
    if (left < kSecondsPerDay) return {label + ToAllHourTimeString(seconds), ToAllHourTimeString(seconds)};
    const std::string days = label + Format("{0}d ", left / kSecondsPerDay);
    const int hours = left % kSecondsPerDay / kSecondsPerHour;
    return {days + Format("{0}h {1}m", hours, left % kSecondsPerHour / kSecondsPerMinute), days};
}

}  // namespace qm
