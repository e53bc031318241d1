// Typed handles to single values of the preference store: `key()` reads, `key.Set(value)` writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/events/event_id.h"
#include "engine/base/math.h"

namespace qm {

// What every key has: its text in the store, and the event that announces a write.
class PrefKey {
public:
    constexpr explicit PrefKey(std::string_view name, EventID changed = EventID::None)
        : keyName(name), changed(changed) {}

    constexpr std::string_view name() const { return keyName; }
    bool Exists() const;
    void Delete() const;

protected:
    void Announce() const;

private:
    std::string_view keyName;
    EventID changed;
};

// The values of a stored int that play can produce. What comes from a damaged file, a cloud copy or a later
// version may lie anywhere; it reads as the nearest value within, or, where the nearest would claim what
// the player never had (a pet beyond the table is not the last pet), as the key's default.
class IntRange {
public:
    // A limit that depends on content, such as the index of the last plane of the database.
    using Limit = int (*)();

    constexpr IntRange() = default;
    constexpr IntRange(int low, int high) : low(low), high(high) {}
    constexpr IntRange(int low, Limit highest) : low(low), highest(highest) {}
    constexpr IntRange(Limit lowest, Limit highest) : lowest(lowest), highest(highest) {}

    static constexpr IntRange AtLeast(int low) { return {low, kIntMax}; }
    static constexpr IntRange Exactly(Limit value) { return {value, value}; }
    // Outside the range the key reads its default instead of the nearest value.
    constexpr IntRange OrDefault() const {
        IntRange range = *this;
        range.outsideIsDefault = true;
        return range;
    }

    int Low() const { return lowest ? lowest() : low; }
    // Never below the lowest value, even for an empty table.
    int High() const;
    bool Holds(int value) const { return value >= Low() && value <= High(); }
    int Repair(int value, int fallback) const;
    bool ReadsDefaultOutside() const { return outsideIsDefault; }

private:
    int low = kIntMin;
    int high = kIntMax;
    Limit lowest = nullptr;
    Limit highest = nullptr;
    bool outsideIsDefault = false;
};

class IntKey : public PrefKey {
public:
    constexpr explicit IntKey(std::string_view name, int fallback = 0, EventID changed = EventID::None)
        : PrefKey(name, changed), fallback(fallback) {}
    constexpr IntKey(std::string_view name, int fallback, IntRange range, EventID changed = EventID::None)
        : PrefKey(name, changed), fallback(fallback), range(range) {}

    int operator()() const;
    // Whether the key holds an int within its range, rather than nothing or what play cannot store.
    bool HoldsValue() const;
    // Stores `initial` first if the key is missing.
    int GetOrStore(int initial) const;
    void Set(int value) const;
    // Saturates instead of overflowing.
    void Add(int amount) const;

private:
    int fallback;
    IntRange range;
};

// Stored as 1 or 0; only 1 reads as true.
class BoolKey : public PrefKey {
public:
    constexpr explicit BoolKey(std::string_view name, bool fallback = false, EventID changed = EventID::None)
        : PrefKey(name, changed), fallback(fallback) {}

    bool operator()() const;
    void Set(bool value) const;

private:
    bool fallback;
};

class FloatKey : public PrefKey {
public:
    constexpr explicit FloatKey(std::string_view name, float fallback = 0)
        : PrefKey(name), fallback(fallback) {}

    float operator()() const;
    void Set(float value) const;

private:
    float fallback;
};

// Stored as decimal text, because the store's floats are too coarse for scores and time stamps. Text that
// holds no finite number reads as the default, and a number outside `lowest`..`highest` as the nearer end.
class DoubleKey : public PrefKey {
public:
    // The largest magnitude at which a double still counts in ones.
    static constexpr double kExact = 9'007'199'254'740'992.0;

    constexpr explicit DoubleKey(std::string_view name, double fallback = 0, double lowest = -kExact,
                                 double highest = kExact)
        : PrefKey(name), fallback(fallback), lowest(lowest), highest(highest) {}

    double operator()() const;
    void Set(double value) const;

private:
    double fallback;
    double lowest;
    double highest;
};

// How a time stamp is read back from a store that another device, an older version or a hand may have
// written.
struct StampRule {
    // What a stored text that is no number means: the clock's reading, which delays whatever waits on the
    // stamp by at most its period, or never, for a stamp that would otherwise start something for nothing.
    enum class Unreadable { Now, Never };

    Unreadable unreadable = Unreadable::Now;
    // How far past the clock the stamp may lie: 0 for the moment something happened, a period for an end.
    double secondsAhead = 0;
    // Counted on the universal clock rather than the local one.
    bool universal = false;
};

// A time stamp: wall-clock milliseconds since 1970, local unless its rule says universal, written and read
// against the game's time (`GameClock`), which a clock turned back does not take back. A read never lies
// before the year 1, nor later than its rule allows by more than a clock's honest error; a stamp beyond that,
// which this game cannot have written, reads as the latest the rule allows, and it and one that does not read
// are put right in the store too, so that what waits on them (a new day, a refill) comes on time from then
// on.
class TimeKey : public PrefKey {
public:
    static constexpr double kNever = -1;
    // How far two honest clocks may differ, in seconds, as a copy from another device may show.
    static constexpr double kClockError = 60;

    constexpr explicit TimeKey(std::string_view name, StampRule rule = {}) : PrefKey(name), rule(rule) {}

    double operator()() const;
    void Set(double value) const;
    void SetToNow() const;
    // Never below 0, so that a wait counted from the stamp lasts no longer than its period.
    double SecondsSince() const;

private:
    double Now() const;

    StampRule rule;
};

// A local time stamp stored as a packed date: the 100 ns ticks since the year 1 in the low 62 bits, and the
// kind on top (0 a wall-clock reading, 1 universal, 2 local), so that a local stamp is stored as the ticks of
// its universal instant with 2 on top, a negative number. Stored text that is empty, does not read, or lies
// ahead of the clock by more than its honest error reads as the caller's default.
class DateTimeKey : public PrefKey {
public:
    // The time stamp of 0001-01-01 00:00, which is what an unset key reads as.
    static constexpr double kEarliest = -62'135'596'800'000.0;

    constexpr explicit DateTimeKey(std::string_view name, double fallback = kEarliest)
        : PrefKey(name), fallback(fallback) {}

    double operator()() const;
    void Set(double timeStamp) const;
    // Whether the key holds any text at all, readable or not.
    bool HasValue() const;

private:
    double fallback;
};

// Text that may be absent, which differs from empty.
class TextKey : public PrefKey {
public:
    constexpr explicit TextKey(std::string_view name) : PrefKey(name) {}

    std::optional<std::string> operator()() const;
    void Set(std::string_view value) const;
};

// Stored as "1|0|5|". Reading a missing key stores its default, `zeros` zeros. A list with zeros has that
// length: a stored list that is shorter reads padded with zeros, one that is longer reads cut. Elements
// outside their range read as the nearest value within; where the range reads its default outside, they
// read as 0 in a list of fixed length, and are left out of any other.
class IntListKey : public PrefKey {
public:
    constexpr explicit IntListKey(std::string_view name, int zeros = 0, EventID changed = EventID::None)
        : PrefKey(name, changed), zeros(zeros) {}
    constexpr IntListKey(std::string_view name, int zeros, IntRange elements, EventID changed = EventID::None)
        : PrefKey(name, changed), zeros(zeros), elements(elements) {}

    std::vector<int> operator()() const;
    void Set(const std::vector<int>& values) const;

    bool Contains(int value) const;
    void AddUnique(int value) const;
    // Removes the first occurrence, if there is one.
    void Remove(int value) const;

private:
    int zeros;
    IntRange elements;
};

// Stored as "a|b|". Reading a missing key stores the empty list.
class TextListKey : public PrefKey {
public:
    constexpr explicit TextListKey(std::string_view name) : PrefKey(name) {}

    std::vector<std::string> operator()() const;
    void Set(const std::vector<std::string>& values) const;
};

// A setting whose reads or writes follow a rule; used like any other key.
template <class T>
class RuledKey : public PrefKey {
public:
    constexpr RuledKey(PrefKey stored, T (*read)(), void (*write)(T))
        : PrefKey(stored), read(read), write(write) {}

    T operator()() const { return read(); }
    void Set(T value) const { write(value); }
    void Add(int amount) const requires std::is_same_v<T, int> { write(SaturatingAdd(read(), amount)); }

private:
    T (*read)();
    void (*write)(T);
};

// A key that owns its composed text. It lives no longer than the expression or scope that made it.
template <class Key>
class ComposedKey : private std::string, public Key {
public:
    template <class... Fallback>
    explicit ComposedKey(std::string text, Fallback... fallback)
        : std::string(std::move(text)), Key(static_cast<const std::string&>(*this), fallback...) {}
    ComposedKey(const ComposedKey&) = delete;
    ComposedKey& operator=(const ComposedKey&) = delete;
};

// A family of keys, a prefix followed by an index or a name: `planeLevel(3)` reads "plane_level_3", and
// `planeLevel[3].Set(7)` writes it.
template <class Key>
class IndexedKey {
public:
    constexpr explicit IndexedKey(std::string_view prefix, int fallback = 0)
        : prefix(prefix), fallback(fallback) {}
    constexpr IndexedKey(std::string_view prefix, int fallback, IntRange range)
        : prefix(prefix), fallback(fallback), range(range) {}

    ComposedKey<Key> operator[](std::string_view suffix) const {
        std::string text = std::string(prefix).append(suffix);
        if constexpr (std::is_constructible_v<Key, std::string_view, int, IntRange>) {
            return ComposedKey<Key>(std::move(text), fallback, range);
        } else if constexpr (std::is_constructible_v<Key, std::string_view, int>) {
            return ComposedKey<Key>(std::move(text), fallback);
        } else {
            return ComposedKey<Key>(std::move(text));
        }
    }
    ComposedKey<Key> operator[](int index) const { return (*this)[std::to_string(index)]; }
    auto operator()(std::string_view suffix) const { return (*this)[suffix](); }
    auto operator()(int index) const { return (*this)[index](); }

private:
    std::string_view prefix;
    int fallback;
    IntRange range;
};

// The stored forms of lists. A parser answers nothing when any element is malformed.
std::string FormatBarList(const std::vector<int>& values);
std::string FormatBarList(const std::vector<std::string>& values);
std::vector<std::string> SplitBarList(std::string_view text);
std::optional<std::vector<int>> ParseBarList(std::string_view text);
std::optional<std::vector<int>> ParseCommaList(std::string_view text);

}  // namespace qm
