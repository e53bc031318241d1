#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace qm {

// A small map that is walked in insertion order. Lookups are linear; insertion invalidates references.
template <class Key, class Mapped>
class OrderedMap {
public:
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    // The value under a key, or null.
    const Mapped* Find(const auto& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    const Mapped& at(const auto& key) const {
        const Mapped* value = Find(key);
        if (value == nullptr) throw Error("the map has no such key");
        return *value;
    }
    Mapped& at(const auto& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

    Mapped& operator[](const Key& key) {
        Mapped* value = Find(key);
        return value ? *value : entries.emplace_back(key, Mapped{}).second;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool erase(Key key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
};

}  // namespace qm
