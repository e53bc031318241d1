// Values under keys that callers choose.

#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/base/math.h"

namespace qm::PlayerPrefsManager {

// Reads and writes saved values by building a typed key on the spot from the caller's text. The
// key type decides how the value is handled, so a name must be read and written through the same
// pair. Counters get their names from ToString, with a suffix for special packs, and AddMoney
// records through them.
int GetIntValue(std::string_view key, int fallback) {
    return IntKey{key, fallback}();
}

void SetIntValue(std::string_view key, int value) {
    IntKey(key).Set(value);
}

// A multiply of -1 subtracts, and no range is given here to stop the result at zero.
void AddIntValue(std::string_view key, int value, int multiply) {
    IntKey(key).Add(SaturatingMultiply(value, multiply));
}

void AddIntValue(DailyQuestCounter counter, int value) {
    AddIntValue(ToString(counter), value);
}

bool GetBoolValue(std::string_view key, bool fallback) {
    return BoolKey(key, fallback)();
}

void SetBoolValue(std::string_view key, bool value) {
    BoolKey(key).Set(value);
}

// A missing key reads as -1.
double GetDoubleValue(std::string_view key) {
    return FloatKey(key, -1)();
}

// Narrowing to float costs precision in large values: 16777217 is kept as 16777216.
void SetDoubleValue(std::string_view key, double value) {
    FloatKey(key).Set(static_cast<float>(value));
}

double GetDateTime(std::string_view key, double fallback) {
    return DateTimeKey(key, fallback)();
}

void SetDateTime(std::string_view key, double timeStamp) {
    DateTimeKey(key).Set(timeStamp);
}

std::string FirstRuleKey(SpecialPackCounter counter) {
    return ToString(counter) + Constants::specialPackFirstRuleKey;
}

std::string SecondRuleKey(SpecialPackCounter counter) {
    return ToString(counter) + Constants::specialPackSecondRuleKey;
}

}  // namespace qm::PlayerPrefsManager
