#pragma once

#include <optional>
#include <span>
#include <string_view>

// Parsers for amounts as a person types them, and a weighted draw.
namespace qm::UtilHub {

// Only digits, thousands separators and a decimal point are allowed: no sign and no spaces.
std::optional<int> TryParseInt(std::string_view text);
// These raise on bad text.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// An index, as likely as its weight; -1 when no weight is positive.
int RandomElementByWeight(std::span<const int> weights);

}  // namespace qm::UtilHub
