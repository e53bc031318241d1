#pragma once

#include "core/util/observable_dictionary.h"
#include "core/util/ranges.h"

// Tables that choose, by a value, which wired events to raise with it.
namespace qm {

// In content: {"true": ..., "false": ...}.
struct BoolEvents {
    Signal<bool> whenTrue;
    Signal<bool> whenFalse;

    void Describe(Fields& fields) {
        fields.Add("true", whenTrue);
        fields.Add("false", whenFalse);
    }
};

template <class Key, class T = Key>
using KeyedEvents = OrderedMap<Key, Signal<const T&>>;

inline bool KeyMatches(const std::string& key, const std::string& value) {
    return key == value;
}
inline bool KeyMatches(CollectionChangeAction key, const CollectionChangeArgs& value) {
    return key == value.action;
}
template <class T>
bool KeyMatches(Range<T> key, T value) {
    return key.Contains(value);
}

inline void RaiseMatching(const BoolEvents& events, bool value) {
    (value ? events.whenTrue : events.whenFalse).Emit(value);
}
// Overlapping keys all fire, in the table's order.
template <class Key, class T>
void RaiseMatching(const KeyedEvents<Key, T>& events, const T& value) {
    for (const auto& [key, event] : events) {
        if (KeyMatches(key, value)) event.Emit(value);
    }
}

}  // namespace qm
