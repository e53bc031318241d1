#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A time stamp is the milliseconds from 1970-01-01 00:00 to a wall-clock reading, as Clock::LocalNow() gives.
// No time zone is applied, so its days end at local midnight.
namespace qm {

inline constexpr int kMillisPerSecond = 1000;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The stamps of 0001-01-01 00:00 and of the end of 9999-12-31, between which a calendar can show them.
inline constexpr double kEarliestStamp = -62'135'596'800'000.0;
inline constexpr double kLatestStamp = 253'402'300'799'999.0;

// A wall-clock reading, as a calendar shows it.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    DateTime Date() const { return {year, month, day}; }
    auto operator<=>(const DateTime&) const = default;
};

double ToJavaTimeStamp(const DateTime& date);
// Stamps beyond the years 1 to 9999 read as the nearest end.
DateTime JavaTimeStampToDateTime(double timestamp);
DateTime TimeStampToDateTime(int64_t seconds);
// Whole seconds since 1970 in universal time, of a local date.
int64_t ToUnixTimestamp(const DateTime& localDate);

double DeltaSecond(double newTimestamp, double oldTimestamp);
double DeltaMinute(double newTimestamp, double oldTimestamp);
double DeltaHour(double newTimestamp, double oldTimestamp);
// Calendar days: 23:59 and the following 00:01 are a day apart.
double DeltaDay(double newTimestamp, double oldTimestamp);

double DeltaSecondToNextDay(double timestamp);
// Always aims at tomorrow, also when today's hours:minutes is still ahead.
double DeltaSecondToNextDayinTime(double timestamp, int hours, int minutes);
double AddMinutes(double timestamp, double minutes);
// 1 for Sunday to 7 for Saturday.
int ToDayOfWeek(double timestamp);

// "Monday, March 2, 2026 1:05:09 PM": a date in full, as the device writes it
std::string ToFullDateTimeString(double timestamp);
// "02 March 2026 01:05:09 PM"
std::string ToDayFirstDateTimeString(double timestamp);
// Reads that form back; nothing for any other text.
std::optional<double> ParseDayFirstDateTimeString(std::string_view text);

}  // namespace qm
