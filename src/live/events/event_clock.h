// The dates and countdowns of the seasonal event. Dates are local time stamps.
#pragma once

#include <optional>
#include <string>

namespace qm {

class TextKey;

// Stored as "2026-12-20 12:00:00".
void StoreDate(const TextKey& key, double date);
std::optional<double> StoredDate(const TextKey& key);

double SecondsUntil(double date);

// The time left, for a screen and for the menu's button.
struct CountdownTexts {
    std::string full;
    std::string brief;
};
CountdownTexts CountdownOf(const std::string& label, double seconds);

}  // namespace qm
