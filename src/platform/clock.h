#pragma once

#include <optional>
#include <string_view>

// Wall-clock time, in milliseconds since 1970-01-01 00:00. A "local" value counts the local date's reading
// as if it were UTC, so that its days end at local midnight.
namespace qm::Clock {

// Changing the device's time or zone during a run moves neither of these.
double LocalNow();
double UtcNow();
// What is added to UTC to give local time; fixed for the run.
double UtcOffset();

// The device's own local time, which the player can change at will.
double DeviceLocalNow();

// Moves the wall clock on, as if the game had been left alone that long. Game time is unaffected.
void Advance(double seconds);

// Reads "2026-03-02 12:00:00"; empty unless the whole text is such a date.
std::optional<double> Parse(std::string_view dateAndTime);

}  // namespace qm::Clock
