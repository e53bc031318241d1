/*
 * Checks calendar stamps and display formats as plain functions, with no engine behind them.
 * Stamps are doubles that count milliseconds from the start of 1970, and the expected values sit
 * at the edges: midnight, noon, rounding limits and damaged input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/display_format.h"
#include "core/util/time_stamp.h"

namespace qm {
namespace {

// Days are in March 2026, which begins on a Sunday.
double At(int day, int hour, int minute) {
    return ToJavaTimeStamp({2026, 3, day, hour, minute});
}

TEST(TimeStamp, CountsCalendarDays) {
    EXPECT_EQ(At(2, 12, 0), 1772452800000.0);
    // One minute across midnight is a whole day, while nearly 24 hours within one date are none.
    EXPECT_EQ(DeltaDay(At(2, 0, 0), At(1, 23, 59)), 1);
    EXPECT_EQ(DeltaDay(At(1, 23, 59), At(1, 0, 0)), 0);
    EXPECT_EQ(DeltaDay(0, -1), 1) << "an unset stamp lies on an earlier day";
    EXPECT_EQ(DeltaMinute(At(1, 0, 0), At(1, 1, 30)), -90);
    EXPECT_EQ(DeltaSecondToNextDay(At(1, 0, 0)), kSecondsPerDay);
    // From 10:00 to 15:30 on the following day is 24 + 5.5 hours, even though 15:30 today is still
    // ahead.
    EXPECT_EQ(DeltaSecondToNextDayinTime(At(1, 10, 0), 15, 30), 29.5 * kSecondsPerHour);
    EXPECT_EQ(ToDayOfWeek(At(1, 23, 59)), 1);
    EXPECT_EQ(ToFullDateTimeString(At(2, 0, 5)), "Monday, March 2, 2026 12:05:00 AM");
}

TEST(TimeStamp, TheDayFirstFormReadsBackAroundMiddayAndMidnight) {
    // Hours 0, 12, 13 and 23 are where a 12-hour clock is easily misread: 12 AM is hour 0 and 12
    // PM is hour 12.
    for (const double stamp : {At(2, 0, 5), At(2, 12, 30), At(2, 13, 0), At(31, 23, 59)}) {
        EXPECT_EQ(ParseDayFirstDateTimeString(ToDayFirstDateTimeString(stamp)), stamp)
            << ToDayFirstDateTimeString(stamp);
    }
    // Parsing is strict about hour 13, foreign month names, impossible dates, trailing text and
    // the case of PM.
    for (const char* text :
         {"", "02 March 2026 13:05:09 PM", "02 Mars 2026 01:05:09 PM", "31 February 2026 01:05:09 AM",
          "02 March 2026 01:05:09 PM and more", "02 March 2026 01:05:09 pm"}) {
        EXPECT_FALSE(ParseDayFirstDateTimeString(text)) << text;
    }
}

TEST(TimeStamp, DamagedStampsStayOnTheCalendar) {
    // Converting such a double to an integer would be undefined, so too large a stamp stops at the
    // last moment of year 9999 and NaN gives a default date.
    EXPECT_EQ(JavaTimeStampToDateTime(1e300), (DateTime{9999, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(JavaTimeStampToDateTime(NAN), DateTime{});
}

TEST(DisplayFormat, ShortensAmounts) {
    // Amounts are shortened from 100,000 on. Integers are cut, so 999,999 gives 999K, while
    // floating-point values are rounded, so 123,999.0 gives 124K.
    EXPECT_EQ(ToShortNumberString(99'999), "99,999");
    EXPECT_EQ(ToShortNumberString(100'000), "100K");
    EXPECT_EQ(ToShortNumberString(999'999), "999K");
    EXPECT_EQ(ToShortNumberString(2'500'000), "2M");
    EXPECT_EQ(ToShortNumberString(2'500'000.f), "3M");
    EXPECT_EQ(ToShortNumberString(123'999.0), "124K");
    // Three leading digits are kept and the rest become zeros, without rounding up.
    EXPECT_EQ(RoundNumber(12'345), 12'300);
    EXPECT_EQ(RoundNumber(1'245), 1'240);
    EXPECT_EQ(RoundNumber(99.5f), 99.5f);
}

TEST(DisplayFormat, DecimalsHaveNoExponentAndNoNoise) {
    // As a double the sum is 0.30000000000000004.
    EXPECT_EQ(ToDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToDecimal(-1.5e-7), "-0.00000015");
    EXPECT_EQ(ToDecimal(1e20), "100000000000000000000");
    EXPECT_ANY_THROW(ToDecimal(NAN));
}

TEST(DisplayFormat, WritesTimes) {
    const struct {
        std::string (*format)(double);
        const char* overAnHour;
        const char* overADay;
    } cases[] = {
        {ToShortTimeString, "02:05", "01:01"},
        {ToFullTimeString, "1:02:05", "1:01:01"},
        {ToFullTimeStringWithDay, "0:01:02", "1:01:01"},
        {ToFullTimeStringWithDaySecond, "0d 01:02:05", "1d 01:01:01"},
        {ToFullAdaptiveTimeString, "1:02:05", "1d 01:01:01"},
        {ToShortAdaptiveTimeString, "1:02:05", "1d 01h"},
        {ToAllHourTimeString, "01:02:05", "25:01:01"},
    };
    for (const auto& c : cases) {
        // 3725.9 seconds are 1 h 2 min 5 s with the fraction dropped, and 90061 are one day, 1 h 1
        // min 1 s. The short form leaves out hours, the full form leaves out days, and the
        // all-hour form counts the day as 24 more hours.
        EXPECT_EQ(c.format(3725.9), c.overAnHour);
        EXPECT_EQ(c.format(90061), c.overADay);
        // Negative times are shown as zero.
        EXPECT_EQ(c.format(-3), c.format(0));
    }
}

}  // namespace
}  // namespace qm
