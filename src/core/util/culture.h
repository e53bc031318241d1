#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/format.h"

// How the player's device writes numbers and dates: on the desktop, as the system's locale for them says.
// Only what a player reads or types goes through it; what files, servers and logs keep stays in the fixed
// culture.
namespace qm {

struct Culture {
    std::string_view name;  // "de-DE"
    NumberSymbols numbers;
    // With dddd for the day's name, MMMM the month's, M or d a number, yyyy the year, H or HH the hour of 24,
    // h that of 12, mm, ss, tt the half of the day; what stands between apostrophes is literal.
    std::string_view fullDateTime;
    std::array<std::string_view, 7> days;     // from Sunday
    std::array<std::string_view, 12> months;  // as the full date needs them
    std::string_view am = "AM", pm = "PM";
    int yearOffset = 0;  // of the calendar that the culture counts in
};

// The culture of a locale name, such as "pt_BR.UTF-8" or "de-DE": of its language, or the fixed one.
const Culture& CultureOf(std::string_view locale);
// The device's, as Device::Facts() gives its locale.
const Culture& CurrentCulture();
// The one that the engine's formats use.
const Culture& FixedCulture();

std::string FormatDate(std::string_view pattern, int year, int month, int day, int dayOfWeek, int hour,
                       int minute, int second, const Culture& culture);

}  // namespace qm
