#pragma once

#include <span>
#include <string>

// How the screens write amounts and lengths of time.
namespace qm {

// "1,234,567", grouped as the device groups numbers; the rest of these are alike everywhere.
std::string ToFullNumberString(double value);
// "99,999", "100K", "2M". A whole number drops the remainder; a fractional one is rounded.
std::string ToShortNumberString(int value);
std::string ToShortNumberString(double value);
// From 100 up, three significant digits with ties to even: 12345 is 12300.
float RoundNumber(float value);
// Up to 15 significant digits and never an exponent; it saturates at 2^96 - 1. Raises for what is no number
// or lies as far below zero.
std::string ToDecimal(double value);
// "07"
std::string To2DigitNumber(int value);
// "3,10,7"
std::string ListIntToString(std::span<const int> values);

// The comments show 90061 seconds: a day, an hour, a minute and a second. A negative time reads as zero.
std::string ToShortTimeString(double seconds);              // 01:01, minutes and seconds
std::string ToFullTimeString(double seconds);               // 1:01:01, hours, minutes and seconds
std::string ToFullTimeStringWithDay(double seconds);        // 1:01:01, days, hours and minutes
std::string ToFullTimeStringWithDaySecond(double seconds);  // 1d 01:01:01
std::string ToFullAdaptiveTimeString(double seconds);       // 1d 01:01:01, below a day as ToFullTimeString
std::string ToShortAdaptiveTimeString(double seconds);      // 1d 01h, below a day as ToFullTimeString
std::string ToAllHourTimeString(double seconds);            // 25:01:01

}  // namespace qm
