#pragma once

#include <optional>
#include <span>
#include <string_view>

// Parsers for amounts as a person types them, and a weighted draw.
namespace qm::UtilHub {

// Only digits, thousands separators and a decimal point are allowed: no sign and no spaces. This one reads
// them as in English, "1,234.0"; the others as the device writes numbers, and raise on bad text.
std::optional<int> TryParseInt(std::string_view text);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// An index, as likely as its weight; -1 when no weight is positive.
int RandomElementByWeight(std::span<const int> weights);

}  // namespace qm::UtilHub
