#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

// Small generic functions over values and collections. Clamping, rounding and parsing are in engine/base.
namespace qm::Algorithm {

// Calls a function with a value, or with the items of a pair or tuple. Gives the function's result or, when
// it has none, the value, so that calls chain.
template <class T, class Function>
auto PassTo(T value, Function function) {
    const auto call = [&] {
        if constexpr (std::is_invocable_v<Function&, T&>) {
            return function(value);
        } else {
            return std::apply(function, value);
        }
    };
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return value;
    } else {
        return call();
    }
}

// `condition` is a flag or a predicate.
template <class T, class Condition>
std::optional<T> NullIf(T source, Condition condition) {
    if constexpr (std::is_invocable_v<Condition&, T&>) {
        return NullIf(source, static_cast<bool>(condition(source)));
    } else {
        return condition ? std::nullopt : std::optional(std::move(source));
    }
}

template <class T>
void ProceedIfMatchType(Ref<Object> object, FunctionRef<void(T&)> action) {
    if (const Ref<T> match = object.As<T>()) action(*match);
}

// Stores a value under a key, after showing the value it replaces to `actionForExistingValue`.
template <class Key, class Value, class Function>
void Replace(OrderedMap<Key, Value>& dictionary, const Key& key, Value value,
             Function actionForExistingValue) {
    if (Value* existing = dictionary.Find(key)) actionForExistingValue(*existing);
    dictionary[key] = std::move(value);
}

// Appends generator(index) until there are `size` items.
template <class List, class Generator>
List& FillToSize(List& items, int size, Generator generator) {
    while (Count(items) < size) items.push_back(generator(Count(items)));
    return items;
}

// selector(index) for each index of the items.
template <class List, class Selector>
auto SelectByIndex(const List& items, Selector selector) {
    std::vector<decltype(selector(0))> results;
    FillToSize(results, Count(items), selector);
    return results;
}

template <class Key, class Value, class Selector>
auto ValueSelect(const OrderedMap<Key, Value>& dictionary, Selector selector) {
    OrderedMap<Key, std::invoke_result_t<Selector&, const Value&>> results;
    for (const auto& [key, value] : dictionary) results[key] = selector(value);
    return results;
}

// Raises on a duplicate key.
template <class Key, class Value>
OrderedMap<Key, Value> ToDictionary(const std::vector<std::pair<Key, Value>>& pairs) {
    OrderedMap<Key, Value> dictionary;
    for (const auto& [key, value] : pairs) {
        if (dictionary.contains(key)) Fail("a key occurs twice");
        dictionary[key] = value;
    }
    return dictionary;
}

// Starts over after the last item. Raises when there are none.
template <class List>
decltype(auto) LoopingElementAt(List& items, int index) {
    return items.at(index % std::max(Count(items), 1));
}

template <class List, class Predicate>
std::vector<int> IndicesWhere(const List& items, Predicate predicate) {
    std::vector<int> indices;
    for (int i = 0; i < Count(items); ++i) {
        if (predicate(items[i])) indices.push_back(i);
    }
    return indices;
}

template <class T>
std::vector<T> Exclude(std::vector<T> items, const std::type_identity_t<T>& element) {
    std::erase(items, element);
    return items;
}

// Raises unless the whole stretch lies within the items.
template <class T>
std::vector<T> SubArray(const std::vector<T>& items, int index, int length) {
    if (index < 0 || length < 0 || length > Count(items) - index) Fail("there are not that many items");
    return {items.begin() + index, items.begin() + index + length};
}

bool OnlyCharactersIn(std::string_view source, std::string_view allowedChars);

// The name=value pairs of an address's query, undecoded. Pairs without a value are skipped; a name that
// occurs twice raises.
OrderedMap<std::string, std::string> ParseQueryString(std::string_view address);

}  // namespace qm::Algorithm
