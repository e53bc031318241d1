#pragma once

#include "engine/assets/fields.h"
#include "engine/base/format.h"

namespace qm {

// The numbers from Min to Max, both included. Content writes [1, 10], "1..10" or a single number.
template <class T>
struct Range {
    T Min{};
    T Max{};

    bool Contains(T value) const { return Min <= value && value <= Max; }
    bool operator==(const Range&) const = default;

    void Read(const Source& source);
    void Write(const Sink& sink) const { sink.From(std::array{Min, Max}); }
    // Reads "1..10" or "7"; `place` takes the blame for anything else.
    static Range Parse(std::string_view text, const Source& place);
};

using IntRange = Range<int>;
using FloatRange = Range<float>;

// A table by range is a JSON object such as {"0..9": ..., "10..19": ...}.
template <class T, class Mapped>
struct Codec<OrderedMap<Range<T>, Mapped>> {
    using Table = OrderedMap<Range<T>, Mapped>;

    static void Read(Table& table, const Source& source) {
        table.clear();
        source.ForEachMember([&](const std::string& key, const Source& member) {
            member.Into(table[Range<T>::Parse(key, member)]);
        });
    }
    static void Write(const Table& table, const Sink& sink) {
        sink.MakeObject();
        for (const auto& [range, value] : table)
            sink.Member(Format("{0:R}..{1:R}", range.Min, range.Max)).From(value);
    }
    static void Relink(Table& table, const Relinker& relinker) {
        for (auto& entry : table) relinker.Apply(entry.second);
    }
};

// A list of ints as a record, for tables whose values are lists.
struct SerializableInts {
    std::vector<int> Values;

    void Describe(Fields& fields) { fields.Add("Values", Values); }
};

}  // namespace qm
