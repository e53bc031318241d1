/*
 * Turns typed amounts into numbers and draws a weighted random index. The three public parsers
 * share ParseAmount, which rewrites the text into plain digits with a point; they differ in the
 * culture they pass and in whether bad text gives nothing or raises.
 */
#include "core/util/util_hub.h"

#include <numeric>

#include "core/util/culture.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace qm::UtilHub {
namespace {

// A space stands for a group separator that is a space of another width, as a keyboard has only the one.
bool IsSpace(std::string_view separator) {
    return separator == "\u00a0" || separator == "\u202f";
}

// Digits, the culture's group separators and its decimal separator, which no separator follows.
std::optional<double> ParseAmount(std::string_view text, const NumberSymbols& symbols) {
    // With English symbols "1,234.0" is gathered here as "1234.0", the form handed to ParseDouble.
    std::string plain;
    bool pointSeen = false;
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest[0] >= '0' && rest[0] <= '9') {
            plain += rest[0];
            ++at;
        } else if (!pointSeen && rest.starts_with(symbols.decimalSeparator)) {
            plain += '.';
            pointSeen = true;
            at += symbols.decimalSeparator.size();
        } else if (!pointSeen && at > 0 && rest.starts_with(symbols.groupSeparator)) {
            // Group sizes are not checked, so "1,2,3" reads as 123. A separator cannot come first
            // or after the decimal separator.
            at += symbols.groupSeparator.size();
        } else if (!pointSeen && at > 0 && rest[0] == ' ' && IsSpace(symbols.groupSeparator)) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return plain.empty() || plain == "." ? std::nullopt : ParseDouble(plain);
}

std::optional<int> WholeAmount(std::string_view text, const NumberSymbols& symbols) {
    const std::optional<double> amount = ParseAmount(text, symbols);
    // An amount that int cannot hold unchanged is refused: 2.5 is, while 1234.0 passes as 1234.
    if (!amount || ToInt(*amount) != *amount) return std::nullopt;
    return ToInt(*amount);
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return WholeAmount(text, FixedCulture().numbers);
}

int ParseInt(std::string_view text) {
    const std::optional<int> amount = WholeAmount(text, CurrentCulture().numbers);
    if (!amount) Fail("\"{}\" is not a whole number", text);
    return *amount;
}

float ParseFloat(std::string_view text) {
    const std::optional<double> amount = ParseAmount(text, CurrentCulture().numbers);
    // The limit is tested before the cast, as converting a double beyond float's range is
    // undefined.
    if (!amount || *amount > std::numeric_limits<float>::max()) Fail("\"{}\" is not a number", text);
    return static_cast<float>(*amount);
}

int RandomElementByWeight(std::span<const int> weights) {
    int draw = Random::Int(0, std::accumulate(weights.begin(), weights.end(), 0, SaturatingAdd));
    // Each weight takes its slice off the draw. With weights 2, 3 and 5, a draw of 4 fails the
    // first, becomes 2 and picks index 1, as do draws 2 and 3. A weight of 0 is never picked.
    for (int i = 0; i < Count(weights); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return -1;
}

}  // namespace qm::UtilHub
