#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose member names are known at run time, to content and to ToString.
// Use it at namespace scope; values, where given, are decimal literals.
#define QM_ENUM(Name, ...)                                         \
    enum class Name : int { __VA_ARGS__ };                         \
    [[maybe_unused]] inline const ::qm::EnumTable& TableOf(Name) { \
        static const ::qm::EnumTable table(#__VA_ARGS__);          \
        return table;                                              \
    }                                                              \
    static_assert(true)

namespace qm {

// The members of one QM_ENUM, in declared order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    // A value without a name reads as its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

template <NamedEnum E>
std::string ToString(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : TableOf(E{}).members)
        values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace qm
