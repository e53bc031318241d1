/*
 * Checks text against a set of allowed characters and picks the name=value pairs out of an
 * address.
 */
#include "core/util/algorithm.h"

#include <cctype>

#include "engine/base/strings.h"

namespace qm::Algorithm {
namespace {

bool IsParameterName(std::string_view name) {
    // Takes unsigned char because std::isalnum is undefined for most negative values.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), isAllowed);
}

}  // namespace

bool OnlyCharactersIn(std::string_view source, std::string_view allowedChars) {
    // Compares whole code points, as bytes of different UTF-8 characters can coincide. An empty
    // source passes.
    return ToUtf32(source).find_first_not_of(ToUtf32(allowedChars)) == std::u32string::npos;
}

OrderedMap<std::string, std::string> ParseQueryString(std::string_view address) {
    // "page?a=1&b=&c=3#top" becomes "page&a=1&b=&c=3"; dropping the first part, "page", leaves a=1
    // and c=3, since b has no value.
    std::vector<std::string> parts = Split(ReplaceAll(address.substr(0, address.find('#')), "?", "&"), '&');
    parts.erase(parts.begin());
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& part : parts) {
        const size_t equals = part.find('=');
        if (equals == std::string::npos || equals + 1 == part.size()) continue;
        if (IsParameterName(part.substr(0, equals)))
            pairs.emplace_back(part.substr(0, equals), part.substr(equals + 1));
    }
    return ToDictionary(pairs);
}

}  // namespace qm::Algorithm
