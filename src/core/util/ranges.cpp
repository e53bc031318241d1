/*
 * Reads a Range from text, a single number or a pair, and rejects malformed text at the source it
 * came from. The bounds stay in the order written.
 */
#include "core/util/ranges.h"

#include "engine/base/strings.h"

namespace qm {
namespace {

template <class T>
std::optional<T> ParseBound(std::string_view text) {
    if constexpr (std::is_integral_v<T>) {
        return ParseInt(text);
    } else {
        return ParseFloat(text);
    }
}

}  // namespace

template <class T>
void Range<T>::Read(const Source& source) {
    if (source.IsText()) {
        *this = Parse(source.Text(), source);
    } else if (source.IsNumber()) {
        Min = Max = source.As<T>();
    } else {
        const auto bounds = source.As<std::array<T, 2>>();
        *this = {bounds[0], bounds[1]};
    }
}

template <class T>
Range<T> Range<T>::Parse(std::string_view text, const Source& place) {
    const std::vector<std::string> bounds = Split(text, "..");
    // Without ".." there is one piece, both front and back, so "7" becomes 7 to 7.
    const std::optional<T> min = ParseBound<T>(bounds.front()), max = ParseBound<T>(bounds.back());
    // The count matters because front and back alone would take "1..5..9" for 1 to 9.
    if (bounds.size() > 2 || !min || !max) place.Reject("expected a range such as \"1..10\"");
    return {*min, *max};
}

// The templates are defined in this file, so a Range of another type needs its own line here to
// link.
template struct Range<int>;
template struct Range<float>;

}  // namespace qm
