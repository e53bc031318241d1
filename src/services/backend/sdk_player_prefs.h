// Typed values under keys of the caller's choice. Plain ints, floats and texts go through `Prefs`.
#pragma once

#include <string_view>
#include <vector>

namespace qm::SDKPlayerPrefs {

void SetBoolean(std::string_view key, bool value);
// Stores `fallback` first if the key is missing.
bool GetBoolean(std::string_view key, bool fallback = false);

// Time stamps, as `Clock::LocalNow` gives them.
void SetDateTime(std::string_view key, double timeStamp);
double GetDateTime(std::string_view key, double fallback);

// Stored as "True|False|" and "3|5|7|". Reading keeps every piece but the last, so a text that lost its
// final bar loses its last element, and raises on a piece that does not parse.
void SetBoolArray(std::string_view key, const std::vector<bool>& values);
std::vector<bool> GetBoolArray(std::string_view key);
void SetIntArray(std::string_view key, const std::vector<int>& values);
std::vector<int> GetIntArray(std::string_view key);

}  // namespace qm::SDKPlayerPrefs
