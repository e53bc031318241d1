// The dates and countdowns of the seasonal event. Dates are local time stamps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class TextKey;

// Stored as "2026-12-20 12:00:00".
void StoreDate(const TextKey& key, double date);
std::optional<double> StoredDate(const TextKey& key);

double SecondsUntil(double date);
// "07:05:09"
std::string ClockText(double seconds);

// The time left: for a screen, in a term's sentence ("Ends in 2d 5h 10m"), and for the menu's small button
// ("2d", or "07:05:09" on the last day).
struct CountdownTexts {
    std::string full;
    std::string brief;
};
CountdownTexts CountdownOf(std::string_view term, double seconds);

}  // namespace qm
