#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

// The player's saved state. A key holds one int, float or text; reading another kind gives the fallback.
// Reads come from memory, and a frame's writes reach the disk together, so there is nothing to "save".
namespace qm::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

enum class Kind { Absent, Int, Float, Text };
Kind KindOf(std::string_view key);
bool Has(std::string_view key);
// In alphabetical order.
std::vector<std::string> Keys();

void Delete(std::string_view key);
// Empties the store and the credentials, then raises Wiped.
void DeleteAll();

// Whoever caches stored values drops them on this signal.
Signal<>& Wiped();
// Rises with every wipe, for caches that would rather ask than listen.
int Generation();
// Raised once in a run, when the disk first refuses a commit. Nothing is lost yet: the writes are retried.
Signal<>& WriteRefused();

// What this start did because the saved game was damaged: nothing, go back to the copy taken at the last
// clean start, or begin a new game. The damaged files stay in the data folder either way.
enum class Recovery { None, FromBackup, Afresh };
Recovery StartRecovery();

}  // namespace qm::Prefs
