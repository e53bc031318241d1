/*
 * Splits the text of an enumeration's member list into names and values, then searches them in
 * declared order in either direction.
 */
#include "engine/base/enum.h"

#include <algorithm>
#include <charconv>

namespace qm {

EnumTable::EnumTable(std::string_view declaration) {
    int value = 0;
    // Counts on from the last value as the language does: "A, B = 5, C" gives 0, 5 and 6.
    for (size_t at = 0; (at = declaration.find_first_not_of(", ", at)) != declaration.npos; ++value) {
        const std::string_view member = declaration.substr(at, declaration.find(',', at) - at);
        if (const size_t equals = member.find('='); equals != member.npos) {
            const std::string_view number = member.substr(member.find_first_not_of("= ", equals));
            std::from_chars(number.data(), number.data() + number.size(), value);
        }
        // The name is a view into the declaration, which must outlive the table; QM_ENUM passes a
        // string literal.
        members.push_back({member.substr(0, member.find_first_of("= ")), value});
        at += member.size();
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member == members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace qm
