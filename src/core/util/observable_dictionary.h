#pragma once

#include <any>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"

namespace qm {

QM_ENUM(CollectionChangeAction, Add, Remove, Replace, Move, Reset);

// What has happened to a collection. A dictionary's items are pairs of key and value.
struct CollectionChangeArgs {
    CollectionChangeAction action = CollectionChangeAction::Reset;
    std::vector<std::any> newItems = {};
    std::vector<std::any> oldItems = {};
};

// What has happened at which place of a list.
struct ListChangeArgs {
    CollectionChangeAction action = CollectionChangeAction::Reset;
    int newIndex = -1;
    int oldIndex = -1;
};

// A dictionary that announces every change after making it.
template <class Key, class Value>
class ObservableDictionary {
public:
    explicit ObservableDictionary(OrderedMap<Key, Value> initial = {}) : dictionary(std::move(initial)) {}

    const OrderedMap<Key, Value>& entries() const { return dictionary; }

    // Raises when the key is present.
    void Add(Key key, Value value) {
        if (dictionary.contains(key)) Fail("the dictionary has that key already");
        dictionary[key] = value;
        CollectionChanged.Emit({.action = CollectionChangeAction::Add, .newItems = {std::pair(key, value)}});
    }
    void Set(Key key, Value value) {
        if (!dictionary.contains(key)) return Add(key, value);
        const Value previous = std::exchange(dictionary.at(key), value);
        CollectionChanged.Emit(
            {CollectionChangeAction::Replace, {std::pair(key, value)}, {std::pair(key, previous)}});
    }
    bool Remove(Key key) {
        if (!dictionary.contains(key)) return false;
        const Value removed = dictionary.at(key);
        dictionary.erase(key);
        CollectionChanged.Emit(
            {.action = CollectionChangeAction::Remove, .oldItems = {std::pair(key, removed)}});
        return true;
    }
    void Clear() {
        dictionary.clear();
        CollectionChanged.Emit({CollectionChangeAction::Reset});
    }

    Signal<const CollectionChangeArgs&> CollectionChanged;

private:
    OrderedMap<Key, Value> dictionary;
};

}  // namespace qm
