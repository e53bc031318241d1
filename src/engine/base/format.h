#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Numbers to text and back, in one fixed culture, whatever the machine's locale is.
//
// A number format is a letter and an optional precision, or a picture. Halves round away from zero.
//   ""     1234.5   a float to 7 significant digits, a double in the shortest form that reads back equal
//   "N0"   1,235    grouped            "F2"  1234.50   fixed          "P0"  25%   for 0.25
//   "D2"   07       padded integer     "X2"  0A        hexadecimal    "G4"  1235  significant digits
//   "R"    the shortest form that reads back equal
//   "00", "0.##", "#,##0.0", "0K"      pictures: 0 is a digit, # an optional digit, the rest is literal
namespace qm {

// The signs that number formats write.
struct NumberSymbols {
    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
    int groupSize = 3;
    std::string_view negativeSign = "-";
    std::string_view percentSymbol = "%";
    std::string_view nanSymbol = "NaN";
    std::string_view positiveInfinitySymbol = "Infinity";
    std::string_view negativeInfinitySymbol = "-Infinity";
    int numberDecimalDigits = 2;   // of "N" and "F" without a precision
    int percentDecimalDigits = 2;  // of "P" without a precision
    std::string_view percentDecimalSeparator = ".";
    std::string_view percentGroupSeparator = ",";
    int percentGroupSize = 3;
};

// One value for a placeholder: a number, a flag ("True", "False") or a text.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    std::string ToText(std::string_view format, const NumberSymbols& symbols = {}) const;

private:
    std::variant<int64_t, float, double, std::string> value;
};

struct NamedArg {
    std::string name;
    FormatArg value;
};
using NamedArgs = std::vector<NamedArg>;

// ToText(12500, "N0") is "12,500"; ToText(0.1f) is "0.1".
std::string ToText(const FormatArg& value, std::string_view format = {});

// Fills "{0}", "{1:D2}" from `positional` and "{STAR}", "{RATE:P0}" from `named`. "{{" and "}}" are braces.
// A placeholder without a value stays as it is written.
std::string FormatPattern(std::string_view pattern, std::span<const FormatArg> positional,
                          std::span<const NamedArg> named = {});

// Format("{0:D2}:{1:D2}", 2, 5) is "02:05".
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatPattern(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// The parsers take the whole text, allow surrounding white space and a sign, and refuse what does not fit
// the type. The fractional ones allow an exponent, and refuse infinities and not-a-number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "true" or "false", in any case

}  // namespace qm
