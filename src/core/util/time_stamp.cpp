/*
 * Converts between wall-clock readings, millisecond stamps and text, and measures the spans
 * between stamps. Stamps are read through InstantOf, which bounds and rounds them, and DayOf,
 * which cuts the result to a midnight; AddMinutes alone works on the raw number. No state is kept
 * here: ToUnixTimestamp asks the clock for its offset, and ToFullDateTimeString asks for the
 * current culture.
 */
#include "core/util/time_stamp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/util/culture.h"
#include "engine/base/format.h"
#include "platform/clock.h"

namespace qm {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

constexpr std::array kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// A NaN reads as 0, since clamping would let it through. The bounds keep llround and the calendar
// types within their range.
Instant InstantOf(double timestamp) {
    const double bounded = std::isnan(timestamp) ? 0 : std::clamp(timestamp, kEarliestStamp, kLatestStamp);
    return Instant(chrono::milliseconds(std::llround(bounded)));
}

// Flooring, unlike a cast, puts stamps before 1970 on the right day: -1 is the last millisecond of
// 1969-12-31, so day -1 and not day 0.
chrono::sys_days DayOf(double timestamp) {
    return chrono::floor<chrono::days>(InstantOf(timestamp));
}

double InSeconds(chrono::milliseconds span) {
    return chrono::duration<double>(span).count();
}

}  // namespace

double ToJavaTimeStamp(const DateTime& date) {
    // A day past the month's end carries over, so 30 February 2026 becomes 2 March. The month
    // itself has to be 1 to 12.
    const Instant instant = chrono::sys_days(chrono::year(date.year) / date.month / date.day) +
                            chrono::hours(date.hour) + chrono::minutes(date.minute) +
                            chrono::seconds(date.second) + chrono::milliseconds(date.millisecond);
    return static_cast<double>(instant.time_since_epoch().count());
}

DateTime JavaTimeStampToDateTime(double timestamp) {
    const chrono::year_month_day date = DayOf(timestamp);
    const chrono::hh_mm_ss time(InstantOf(timestamp) - DayOf(timestamp));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

DateTime TimeStampToDateTime(int64_t seconds) {
    return JavaTimeStampToDateTime(static_cast<double>(seconds) * kMillisPerSecond);
}

int64_t ToUnixTimestamp(const DateTime& localDate) {
    // The offset is in milliseconds, like the stamp. Flooring keeps instants before 1970 in the
    // second they fall in: -1 ms gives -1, not 0.
    return static_cast<int64_t>(
        std::floor((ToJavaTimeStamp(localDate) - Clock::UtcOffset()) / kMillisPerSecond));
}

double DeltaSecond(double newTimestamp, double oldTimestamp) {
    // Fractions survive, so stamps 1500 ms apart give 1.5; an older newTimestamp gives a negative
    // span.
    return InSeconds(InstantOf(newTimestamp) - InstantOf(oldTimestamp));
}

double DeltaMinute(double newTimestamp, double oldTimestamp) {
    return DeltaSecond(newTimestamp, oldTimestamp) / kSecondsPerMinute;
}

double DeltaHour(double newTimestamp, double oldTimestamp) {
    return DeltaSecond(newTimestamp, oldTimestamp) / kSecondsPerHour;
}

double DeltaDay(double newTimestamp, double oldTimestamp) {
    return static_cast<double>((DayOf(newTimestamp) - DayOf(oldTimestamp)).count());
}

double DeltaSecondToNextDay(double timestamp) {
    return DeltaSecondToNextDayinTime(timestamp, 0, 0);
}

double DeltaSecondToNextDayinTime(double timestamp, int hours, int minutes) {
    // At 22:00 with 1 and 30, the target is 01:30 tomorrow, so the result is 12600.
    const Instant target =
        DayOf(timestamp) + chrono::days(1) + chrono::hours(hours) + chrono::minutes(minutes);
    return InSeconds(target - InstantOf(timestamp));
}

double AddMinutes(double timestamp, double minutes) {
    // Both terms are rounded to keep the sum in whole milliseconds; 0.5 minutes adds 30000.
    return std::round(timestamp) + std::round(minutes * kSecondsPerMinute * kMillisPerSecond);
}

int ToDayOfWeek(double timestamp) {
    return static_cast<int>(chrono::weekday(DayOf(timestamp)).c_encoding()) + 1;
}

std::string ToFullDateTimeString(double timestamp) {
    const DateTime date = JavaTimeStampToDateTime(timestamp);
    const Culture& culture = CurrentCulture();
    return FormatDate(culture.fullDateTime, date.year, date.month, date.day, ToDayOfWeek(timestamp) - 1,
                      date.hour, date.minute, date.second, culture);
}

std::string ToDayFirstDateTimeString(double timestamp) {
    const DateTime date = JavaTimeStampToDateTime(timestamp);
    const chrono::hours hour(date.hour);
    // The month names are fixed and not the culture's, so that the parser can read them back. Hour
    // 0 prints as 12 AM and hour 13 as 01 PM.
    return Format("{0:D2} {1} {2:D4} {3:D2}:{4:D2}:{5:D2} {6}", date.day, kMonthNames.at(date.month - 1),
                  date.year, chrono::make12(hour).count(), date.minute, date.second,
                  chrono::is_am(hour) ? "AM" : "PM");
}

std::optional<double> ParseDayFirstDateTimeString(std::string_view text) {
    DateTime date;
    char month[16] = {};
    char half[3] = {};
    int length = 0;
    const std::string whole(text);
    // The widths leave room for each word's terminator. %n is not counted in the result, so a full
    // read gives 7, and length tells where it stopped.
    const int read = std::sscanf(whole.c_str(), "%2d %15s %4d %2d:%2d:%2d %2s%n", &date.day, month,
                                 &date.year, &date.hour, &date.minute, &date.second, half, &length);
    const auto named = std::ranges::find(kMonthNames, std::string_view(month));
    const bool isPm = std::string_view(half) == "PM";
    const bool isTime = date.hour >= 1 && date.hour <= 12 && date.minute >= 0 && date.minute <= 59 &&
                        date.second >= 0 && date.second <= 59;
    // Comparing length with the size turns away trailing text, such as a third letter after PM.
    if (read != 7 || length != static_cast<int>(whole.size()) || named == kMonthNames.end() || !isTime ||
        (!isPm && std::string_view(half) != "AM")) {
        return std::nullopt;
    }
    date.month = static_cast<int>(named - kMonthNames.begin()) + 1;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    date.hour = date.hour % 12 + (isPm ? 12 : 0);
    const chrono::year_month_day day{chrono::year(date.year), chrono::month(date.month),
                                     chrono::day(date.day)};
    // Without this test ToJavaTimeStamp would carry 31 April over into May.
    if (!day.ok()) return std::nullopt;
    return ToJavaTimeStamp(date);
}

}  // namespace qm
