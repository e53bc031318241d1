/*
 * Turns amounts and lengths of time into text. ToFullNumberString alone asks for the device's
 * culture, and the short forms go through it below 100,000. The time functions share TimeParts,
 * which splits the seconds into whole units, so they differ just in the units they show.
 */
#include "core/util/display_format.h"

#include <algorithm>
#include <cmath>

#include "core/util/culture.h"
#include "core/util/time_stamp.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace qm {
namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1'000'000;
constexpr int kFirstShortened = 100'000;
constexpr double kLongestSeconds = 1e12;

// Number decides the rounding: int division truncates, so 1999999 gives "1M", while a double keeps
// its fraction for the format to round, giving "2M". Negative values lie below both limits and are
// written in full.
template <class Number>
std::string Shorten(Number value) {
    if (value >= kMillion) return ToText(value / kMillion, "0M");
    if (value >= kFirstShortened) return ToText(value / kThousand, "0K");
    return ToFullNumberString(value);
}

struct TimeParts {
    explicit TimeParts(double totalSeconds) {
        // NaN fails the comparison and counts as zero. The cap keeps the milliseconds within the
        // range of llround.
        const double bounded = totalSeconds > 0 ? std::min(totalSeconds, kLongestSeconds) : 0;
        // Rounding to milliseconds before dropping them absorbs floating-point error: 59.9999
        // becomes 60, yet 59.999 stays 59.
        const int64_t whole = std::llround(bounded * kMillisPerSecond) / kMillisPerSecond;
        days = whole / kSecondsPerDay;
        allHours = whole / kSecondsPerHour;
        // Unlike allHours, this starts again each day: 90061 leaves 3661 seconds, so 1 rather than
        // 25.
        hours = whole % kSecondsPerDay / kSecondsPerHour;
        minutes = whole % kSecondsPerHour / kSecondsPerMinute;
        seconds = whole % kSecondsPerMinute;
    }

    int64_t days, allHours, hours, minutes, seconds;
};

}  // namespace

std::string ToFullNumberString(double value) {
    return FormatArg(value).ToText("N0", CurrentCulture().numbers);
}

std::string ToShortNumberString(int value) {
    return Shorten(value);
}

std::string ToShortNumberString(double value) {
    return Shorten(value);
}

float RoundNumber(float value) {
    // Small and negative values keep their fraction. Infinity must leave here, as the division
    // below would turn it into NaN.
    if (value < 100 || !std::isfinite(value)) return value;
    double unit = 1;
    while (value / unit >= kThousand) unit *= 10;
    // For 12350 the unit is 100, and 123.5 goes to the even 124, giving 12400; 12250 gives 12200.
    return static_cast<float>(std::nearbyint(value / unit) * unit);
}

std::string ToDecimal(double value) {
    constexpr double kLimit = 0x1p96;
    if (value >= kLimit) return "79228162514264337593543950335";
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value > -kLimit)) Fail("{} has no decimal form", value);
    // The trip through G15 sheds binary noise, so 0.1 + 0.2 comes back as 0.3 before it is written
    // without an exponent.
    return ToText(*ParseDouble(ToText(value, "G15")), "0.############################");
}

std::string To2DigitNumber(int value) {
    return ToText(value, "D2");
}

std::string ListIntToString(std::span<const int> values) {
    return Join(values, ",", [](int value) { return ToText(value); });
}

std::string ToShortTimeString(double seconds) {
    const TimeParts time(seconds);
    // The minutes start again at each hour, so 3600 seconds read "00:00".
    return Format("{0:D2}:{1:D2}", time.minutes, time.seconds);
}

std::string ToFullTimeString(double seconds) {
    const TimeParts time(seconds);
    return Format("{0}:{1:D2}:{2:D2}", time.hours, time.minutes, time.seconds);
}

std::string ToFullTimeStringWithDay(double seconds) {
    const TimeParts time(seconds);
    return Format("{0}:{1:D2}:{2:D2}", time.days, time.hours, time.minutes);
}

std::string ToFullTimeStringWithDaySecond(double seconds) {
    const TimeParts time(seconds);
    return Format("{0}d {1:D2}:{2:D2}:{3:D2}", time.days, time.hours, time.minutes, time.seconds);
}

std::string ToFullAdaptiveTimeString(double seconds) {
    // The day is tested after TimeParts has rounded, so 86399.9999 already takes the form with
    // days.
    return TimeParts(seconds).days == 0 ? ToFullTimeString(seconds) : ToFullTimeStringWithDaySecond(seconds);
}

std::string ToShortAdaptiveTimeString(double seconds) {
    const TimeParts time(seconds);
    return time.days == 0 ? ToFullTimeString(seconds) : Format("{0}d {1:D2}h", time.days, time.hours);
}

std::string ToAllHourTimeString(double seconds) {
    const TimeParts time(seconds);
    return Format("{0:D2}:{1:D2}:{2:D2}", time.allHours, time.minutes, time.seconds);
}

}  // namespace qm
