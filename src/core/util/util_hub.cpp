#include "core/util/util_hub.h"

#include <numeric>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace qm::UtilHub {
namespace {

std::optional<double> ParseAmount(std::string_view text) {
    const bool plain =
        text.find_first_not_of("0123456789,.") == std::string_view::npos && !text.starts_with(',');
    const bool groupsFraction = text.find(',', text.find('.')) != std::string_view::npos;
    return plain && !groupsFraction ? ParseDouble(ReplaceAll(text, ",", "")) : std::nullopt;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    const std::optional<double> amount = ParseAmount(text);
    if (!amount || ToInt(*amount) != *amount) return std::nullopt;
    return ToInt(*amount);
}

int ParseInt(std::string_view text) {
    const std::optional<int> amount = TryParseInt(text);
    if (!amount) Fail("\"{}\" is not a whole number", text);
    return *amount;
}

float ParseFloat(std::string_view text) {
    const std::optional<double> amount = ParseAmount(text);
    if (!amount || *amount > std::numeric_limits<float>::max()) Fail("\"{}\" is not a number", text);
    return static_cast<float>(*amount);
}

int RandomElementByWeight(std::span<const int> weights) {
    int draw = Random::Int(0, std::accumulate(weights.begin(), weights.end(), 0, SaturatingAdd));
    for (int i = 0; i < Count(weights); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return -1;
}

}  // namespace qm::UtilHub
