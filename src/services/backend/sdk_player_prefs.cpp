#include "services/backend/sdk_player_prefs.h"

#include "data/prefs/pref_key.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "platform/prefs.h"

namespace qm::SDKPlayerPrefs {

void SetBoolean(std::string_view key, bool value) {
    BoolKey(key).Set(value);
}

bool GetBoolean(std::string_view key, bool fallback) {
    return IntKey(key).GetOrStore(fallback ? 1 : 0) == 1;
}

void SetDateTime(std::string_view key, double timeStamp) {
    DateTimeKey(key).Set(timeStamp);
}

double GetDateTime(std::string_view key, double fallback) {
    return DateTimeKey(key, fallback)();
}

void SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    std::vector<std::string> pieces;
    for (const bool value : values) pieces.push_back(ToText(value));
    TextListKey(key).Set(pieces);
}

std::vector<bool> GetBoolArray(std::string_view key) {
    std::vector<bool> values;
    for (const std::string& piece : SplitBarList(Prefs::GetString(key))) {
        const std::optional<bool> value = ParseBool(piece);
        if (!value) Fail("\"{}\" holds no list of flags", key);
        values.push_back(*value);
    }
    return values;
}

void SetIntArray(std::string_view key, const std::vector<int>& values) {
    IntListKey(key).Set(values);
}

std::vector<int> GetIntArray(std::string_view key) {
    std::vector<int> values;
    for (const std::string& piece : SplitBarList(Prefs::GetString(key))) {
        const std::optional<int> value = ParseInt(piece);
        if (!value) Fail("\"{}\" holds no list of numbers", key);
        values.push_back(*value);
    }
    return values;
}

}  // namespace qm::SDKPlayerPrefs
