/*
 * Keeps flags, numbers, time stamps and lists in the preference store by building a typed key
 * object for the caller's key on each call, so nothing is cached between calls. Lists are written
 * through the list keys but read back by ReadPieces, which splits the raw text itself and parses
 * it piece by piece.
 */
#include "services/backend/sdk_player_prefs.h"

#include "data/prefs/pref_key.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "platform/prefs.h"

namespace qm::SDKPlayerPrefs {
namespace {

// Every piece but the last, which follows the final bar.
template <class T>
std::vector<T> ReadPieces(std::string_view key, std::optional<T> (*parse)(std::string_view),
                          const char* what) {
    std::vector<T> values;
    for (const std::string& piece : SplitBarList(Prefs::GetString(key))) {
        const std::optional<T> value = parse(piece);
        // One bad piece fails the whole read, so a caller never gets a partial list: "3|x|7|"
        // fails at "x".
        if (!value) Fail("\"{}\" holds no list of {}", key, what);
        values.push_back(*value);
    }
    return values;
}

}  // namespace

void SetBoolean(std::string_view key, bool value) {
    BoolKey(key).Set(value);
}

bool GetBoolean(std::string_view key, bool fallback) {
    // Only a stored 1 reads as true; other numbers read as false.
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
    return ReadPieces<bool>(key, ParseBool, "flags");
}

void SetIntArray(std::string_view key, const std::vector<int>& values) {
    IntListKey(key).Set(values);
}

std::vector<int> GetIntArray(std::string_view key) {
    return ReadPieces<int>(key, ParseInt, "numbers");
}

}  // namespace qm::SDKPlayerPrefs
