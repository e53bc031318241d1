/*
 * Turns preference entries into typed values, with the repair done on reading: a read takes the
 * raw int, float or text, brings it into what the key allows, and falls back where it cannot.
 * Setters do not check ranges, except that a packed date is clamped before it is stored. The int,
 * bool and int-list keys announce after storing, so a listener that reads the key finds the new
 * value. Some reads also write: time keys store their correction, and a missing list or a missing
 * `GetOrStore` key stores its default.
 */
#include "data/prefs/pref_key.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/events/event_dispatcher.h"
#include "core/util/time_stamp.h"
#include "data/prefs/game_clock.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "platform/clock.h"
#include "platform/prefs.h"

namespace qm {
namespace {

constexpr char kBar = '|';
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << kKindShift) - 1;
// The last tick of the millisecond `kLatestStamp`. If that stamp lay 5 ms after the start, this
// would be 6 * 10,000 - 1 = 59,999, which divides back to 5.
constexpr std::int64_t kLatestTicks =
    static_cast<std::int64_t>(kLatestStamp - DateTimeKey::kEarliest + 1) * kTicksPerMillisecond - 1;
// The kinds of a packed date.
constexpr std::uint64_t kWallClock = 0;
constexpr std::uint64_t kLocal = 2;

std::optional<std::vector<int>> ParseInts(const std::vector<std::string>& pieces) {
    std::vector<int> values;
    for (const std::string& piece : pieces) {
        const std::optional<int> value = ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace

std::string FormatBarList(const std::vector<int>& values) {
    return Join(values, "", [](int value) { return std::to_string(value) + kBar; });
}

std::string FormatBarList(const std::vector<std::string>& values) {
    return Join(values, "", [](const std::string& value) { return value + kBar; });
}

std::vector<std::string> SplitBarList(std::string_view text) {
    std::vector<std::string> pieces = Split(text, kBar);
    // Each element ends in a bar, so "1|0|" splits into "1", "0" and an empty piece, which is
    // dropped here. Text without the closing bar would lose its last element.
    pieces.pop_back();
    return pieces;
}

std::optional<std::vector<int>> ParseBarList(std::string_view text) {
    // Keeps "1|5" from being read as 1 alone; empty text is the empty list.
    if (!text.empty() && text.back() != kBar) return std::nullopt;
    return ParseInts(SplitBarList(text));
}

std::optional<std::vector<int>> ParseCommaList(std::string_view text) {
    return ParseInts(Split(text, ','));
}

bool PrefKey::Exists() const {
    return Prefs::Has(keyName);
}

void PrefKey::Delete() const {
    Prefs::Delete(keyName);
}

void PrefKey::Announce() const {
    if (changed != EventID::None) PostEvent(changed);
}

int IntRange::High() const {
    // The low end wins over a smaller limit, because `std::clamp` needs its ends in order: with a
    // low of 0, a limit of -1 gives 0 to 0.
    return std::max(Low(), highest ? highest() : high);
}

int IntRange::Repair(int value, int fallback) const {
    if (Holds(value)) return value;
    // In a range of 0 to 5, a stored 9 reads as 5, or after `OrDefault()` as the fallback, which
    // is not checked itself.
    return outsideIsDefault ? fallback : std::clamp(value, Low(), High());
}

int IntKey::operator()() const {
    return range.Repair(Prefs::GetInt(name(), fallback), fallback);
}

bool IntKey::HoldsValue() const {
    // Without the kind check, whatever `GetInt` gives for a missing key could pass for a value in
    // range.
    return Prefs::KindOf(name()) == Prefs::Kind::Int && range.Holds(Prefs::GetInt(name()));
}

int IntKey::GetOrStore(int initial) const {
    if (!Exists()) Prefs::SetInt(name(), initial);
    return range.Repair(Prefs::GetInt(name(), initial), initial);
}

void IntKey::Set(int value) const {
    Prefs::SetInt(name(), value);
    Announce();
}

void IntKey::Add(int amount) const {
    // Counts from the repaired value: in a range of 0 to 5, a stored 9 plus 1 is written as 6, not
    // 10.
    Set(SaturatingAdd((*this)(), amount));
}

bool BoolKey::operator()() const {
    return Prefs::GetInt(name(), fallback ? 1 : 0) == 1;
}

void BoolKey::Set(bool value) const {
    Prefs::SetInt(name(), value ? 1 : 0);
    Announce();
}

float FloatKey::operator()() const {
    const float value = Prefs::GetFloat(name(), fallback);
    return std::isfinite(value) ? value : fallback;
}

void FloatKey::Set(float value) const {
    Prefs::SetFloat(name(), value);
}

double DoubleKey::operator()() const {
    const std::optional<double> stored = ParseDouble(Prefs::GetString(name()));
    if (!stored) return fallback;
    return std::clamp(*stored, lowest, highest);
}

void DoubleKey::Set(double value) const {
    Prefs::SetString(name(), ToText(value));
}

double TimeKey::Now() const {
    return rule.universal ? GameClock::UtcNow() : GameClock::LocalNow();
}

double TimeKey::operator()() const {
    if (!Exists()) return kNever;
    const std::optional<double> stored = ParseDouble(Prefs::GetString(name()));
    // Unreadable text leaves `stored` empty, which equals no number and so goes on to the rule
    // below.
    if (stored == kNever) return kNever;
    const double now = Now();
    double value = 0;
    if (!stored) {
        value = rule.unreadable == StampRule::Unreadable::Never ? kNever : now;
    } else {
        // The clock error decides what is kept but is not part of the replacement: with
        // `secondsAhead` at 300, a stamp 350 s ahead stays, while one 400 s ahead becomes now plus
        // 300 s.
        const double latest = now + (rule.secondsAhead + kClockError) * kMillisPerSecond;
        value =
            *stored > latest ? now + rule.secondsAhead * kMillisPerSecond : std::max(*stored, kEarliestStamp);
    }
    // An empty `stored` differs from any number, so unreadable text is always replaced, even by
    // `kNever`.
    if (value != stored) Set(value);
    return value;
}

void TimeKey::Set(double value) const {
    Prefs::SetString(name(), ToText(value));
}

void TimeKey::SetToNow() const {
    Set(Now());
}

double TimeKey::SecondsSince() const {
    return std::max(0.0, DeltaSecond(Now(), (*this)()));
}

double DateTimeKey::operator()() const {
    const std::optional<std::int64_t> packed = ParseLong(Prefs::GetString(name()));
    if (!packed) return fallback;
    // Shifted as unsigned, or the sign bit would spread and a local stamp's kind would come out as
    // -2 instead of 2.
    const auto kind = static_cast<std::uint64_t>(*packed) >> kKindShift;
    const auto millis =
        static_cast<double>(std::min(*packed & kTicksMask, kLatestTicks) / kTicksPerMillisecond);
    // The offset is asked for at reading, not stored with the stamp; a wall-clock reading takes
    // none.
    const double stamp = millis + kEarliest + (kind == kWallClock ? 0 : Clock::UtcOffset());
    return stamp > GameClock::LocalNow() + TimeKey::kClockError * kMillisPerSecond ? fallback : stamp;
}

void DateTimeKey::Set(double timeStamp) const {
    const double universal = std::clamp(timeStamp - Clock::UtcOffset(), kEarliestStamp, kLatestStamp);
    const std::int64_t ticks = std::llround(universal - kEarliest) * kTicksPerMillisecond;
    Prefs::SetString(name(), std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) |
                                                                      (kLocal << kKindShift))));
}

bool DateTimeKey::HasValue() const {
    return !Prefs::GetString(name()).empty();
}

std::optional<std::string> TextKey::operator()() const {
    if (Prefs::KindOf(name()) != Prefs::Kind::Text) return std::nullopt;
    return Prefs::GetString(name());
}

void TextKey::Set(std::string_view value) const {
    Prefs::SetString(name(), value);
}

std::vector<int> IntListKey::operator()() const {
    const std::vector<int> fallback(zeros, 0);
    const std::string fallbackText = FormatBarList(fallback);
    if (!Exists()) Prefs::SetString(name(), fallbackText);
    // One malformed element discards the whole list: "1|x|5|" reads as the fallback, while the
    // stored text stays as it is.
    std::vector<int> values = ParseBarList(Prefs::GetString(name(), fallbackText)).value_or(fallback);
    const bool isFixed = zeros > 0;
    if (isFixed) values.resize(zeros, 0);
    // Dropped before the repair below, which would turn them into zeros. With elements of 0 to 4,
    // "2|9|" reads as 2, 4; after `OrDefault()` it reads as 2 alone, or as 2, 0 when `zeros` is 2.
    if (!isFixed && elements.ReadsDefaultOutside()) {
        std::erase_if(values, [&](int value) { return !elements.Holds(value); });
    }
    for (int& value : values) value = elements.Repair(value, 0);
    return values;
}

void IntListKey::Set(const std::vector<int>& values) const {
    Prefs::SetString(name(), FormatBarList(values));
    Announce();
}

bool IntListKey::Contains(int value) const {
    const std::vector<int> values = (*this)();
    return std::find(values.begin(), values.end(), value) != values.end();
}

void IntListKey::AddUnique(int value) const {
    if (Contains(value)) return;
    std::vector<int> values = (*this)();
    values.push_back(value);
    // Stores the list as it was read, so repairs made in reading become permanent here.
    Set(values);
}

void IntListKey::Remove(int value) const {
    std::vector<int> values = (*this)();
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end()) return;
    values.erase(found);
    Set(values);
}

std::vector<std::string> TextListKey::operator()() const {
    if (!Exists()) Set({});
    return SplitBarList(Prefs::GetString(name()));
}

void TextListKey::Set(const std::vector<std::string>& values) const {
    Prefs::SetString(name(), FormatBarList(values));
}

}  // namespace qm
