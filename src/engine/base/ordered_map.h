#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace qm {

namespace detail {

// Hashes texts and the views of texts alike, so that a view finds a text without a copy.
template <class Key>
struct IndexHash : std::hash<Key> {};
template <>
struct IndexHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Key>
concept Indexable = requires(const Key& key) {
    IndexHash<Key>()(key);
};

struct NoIndex {};

}  // namespace detail

// A small map that is walked in insertion order. Insertion invalidates references, and a key must not be
// changed in place. Lookups are linear while it is small; one that grows wide, as a map read from outside
// may, finds its keys through an index, so that filling it costs time in proportion to its size.
template <class Key, class Mapped>
class OrderedMap {
public:
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) { Reindex(); }

    // The value under a key, or null.
    const Mapped* Find(const auto& key) const {
        if constexpr (kIndexable && requires { index.find(key); }) {
            if (!index.empty()) {
                const auto found = index.find(key);
                return found == index.end() ? nullptr : &entries[found->second].second;
            }
        }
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
        if (Mapped* value = Find(key)) return *value;
        entries.emplace_back(key, Mapped{});
        if constexpr (kIndexable) {
            if (!index.empty()) {
                index.emplace(key, entries.size() - 1);
            } else if (entries.size() >= kIndexedFrom) {
                Reindex();
            }
        }
        return entries.back().second;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool erase(Key key) {
        const bool erased =
            std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
        if (erased) Reindex();
        return erased;
    }
    void clear() {
        entries.clear();
        Reindex();
    }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static constexpr bool kIndexable = detail::Indexable<Key>;
    static constexpr size_t kIndexedFrom = 32;

    void Reindex() {
        if constexpr (kIndexable) {
            index.clear();
            if (entries.size() < kIndexedFrom) return;
            index.reserve(entries.size());
            for (size_t at = 0; at < entries.size(); ++at) index.emplace(entries[at].first, at);
        }
    }

    std::vector<value_type> entries;
    // Where each key's entry is, once there are enough of them.
    [[no_unique_address]] std::conditional_t<
        kIndexable, std::unordered_map<Key, size_t, detail::IndexHash<Key>, std::equal_to<>>, detail::NoIndex>
        index;
};

}  // namespace qm
