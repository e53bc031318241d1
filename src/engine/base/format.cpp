/*
 * Writes numbers as text by a format string, fills patterns with arguments, and parses text back
 * into numbers and booleans. A finite number becomes a Decimal, is rounded there digit by digit,
 * and is laid out by Write with the given symbols. WriteNumber chooses the way: a letter with an
 * optional precision, or a picture made of 0 and #. FormatPattern finds each argument and reaches
 * WriteNumber through its ToText, and the numeric parsers share ParseWhole.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/strings.h"

namespace qm {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest int64_t has 19 digits, so by default such a number is neither rounded nor given an
// exponent.
constexpr int kIntegerDigits = 19;
constexpr int kSmallestPlainExponent = -4;  // 0.0001 is written out, 0.00001 is 1E-05

// A finite number as decimal digits: 0.digits x 10^point. Rounding the shortest digits that identify a
// float, rather than its exact binary value, makes 0.285 read 29% as its author expects.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    // May lie outside the digits: 12.5 is "125" with point 2, 1200 is "12" with point 4, and 0.05
    // is "5" with point -1.
    int point = 0;

    // Places beyond either end read as zero, which gives Write its padding.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Moving the point multiplies by 100 without rounding error. Zero keeps point 0, or it would
    // be written as "00".
    void ToPercent() { point += digits.empty() ? 0 : 2; }

    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Zero loses its sign too, so -0.001 written with two decimals has no minus.
        if (digits.empty()) *this = {};
    }

    // Halves round away from zero. The count may be zero or less: 0.6 kept to 0 digits becomes 1,
    // while 0.05 kept to -1 digits becomes 0.
    void KeepSignificant(int count) {
        if (count >= std::ssize(digits)) return;
        const bool roundUp = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundUp) {
            // Carries past the nines: 1996 kept to 3 digits leaves "1", which becomes "2" for
            // 2000. For 996 kept to 2 nothing is left, so "1" with the point moved up gives 1000.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Normalize();
    }
};

template <class T>
Decimal ToDecimalDigits(T number) {
    char buffer[32];
    std::string_view text;
    if constexpr (std::integral<T>) {
        text = {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
    } else {
        text = {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr};
    }
    const size_t exponentAt = text.find('e');
    Decimal decimal;
    decimal.negative = text.front() == '-';
    for (char c : text.substr(0, exponentAt)) {
        if (c != '-' && c != '.') decimal.digits += c;
    }
    // Scientific text has one digit before its point, hence the 1: "1.25e+02" gives "125" and
    // point 3. A whole number's length must be taken before Normalize strips its trailing zeros.
    decimal.point = std::integral<T> ? static_cast<int>(decimal.digits.size())
                                     : ParseInt(text.substr(exponentAt + 1)).value_or(0) + 1;
    decimal.Normalize();
    return decimal;
}

struct Layout {
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

std::string Write(Decimal number, const Layout& layout, const NumberSymbols& symbols) {
    // Rounding comes first, since a carry can add a whole digit and a result of zero drops the
    // sign. 12.345 with two decimals keeps 2 + 2 digits and gives 12.35.
    number.KeepSignificant(number.point + layout.maxDecimals);
    std::string text(number.negative ? symbols.negativeSign : "");
    text += layout.prefix;
    const bool grouped = layout.grouped && symbols.groupSize > 0;
    // Runs from the highest place down to the units. 42 with four digits at least starts two
    // places early and gives 0042; with groups of 3, a separator follows places 7 and 4.
    for (int place = std::max(number.point, layout.minIntegerDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (grouped && place > 1 && (place - 1) % symbols.groupSize == 0) text += symbols.groupSeparator;
    }
    // The difference is negative for a number such as 1200, whose digits end before the point.
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += symbols.decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    text += layout.suffix;
    return text;
}

// All the digits, with an exponent when the number has more than `plainDigits` before the point or is tiny.
std::string WriteGeneral(Decimal number, int plainDigits, const NumberSymbols& symbols) {
    // Room for the zeros after the point as well as the digits, so that Write rounds nothing away.
    const int allDigits = static_cast<int>(number.digits.size()) - kSmallestPlainExponent;
    const int exponent = number.point - 1;
    // With 7 plain digits, 1234567 has exponent 6 and is written out, while 12345678, already
    // rounded, becomes 1.234568E+07.
    if (exponent >= kSmallestPlainExponent && exponent < plainDigits) {
        return Write(number, {.maxDecimals = allDigits}, symbols);
    }
    number.point = 1;
    return Write(number, {.maxDecimals = allDigits}, symbols) + (exponent < 0 ? "E-" : "E+") +
           ToText(std::abs(exponent), "D2");
}

std::string WritePicture(Decimal number, std::string_view picture, const NumberSymbols& symbols) {
    // What lies outside the first and last placeholder is copied as it stands. With groups of 3
    // and the usual symbols, "$#,##0.00 each" writes 1234.5 as "$1,234.50 each", and a minus goes
    // before the "$". A picture without placeholders is returned unchanged.
    const size_t first = picture.find_first_of("0#");
    if (first == std::string_view::npos) return std::string(picture);
    const size_t end = picture.find_last_of("0#") + 1;
    const std::string_view body = picture.substr(first, end - first);
    const size_t pointAt = std::min(body.find('.'), body.size());
    const std::string_view whole = body.substr(0, pointAt), fraction = body.substr(pointAt);
    const auto count = [](std::string_view part, char c) {
        return static_cast<int>(std::count(part.begin(), part.end(), c));
    };
    if (Contains(picture, "%")) number.ToPercent();
    return Write(number,
                 {.minIntegerDigits = count(whole, '0'),
                  .minDecimals = count(fraction, '0'),
                  .maxDecimals = count(fraction, '0') + count(fraction, '#'),
                  .grouped = Contains(whole, ","),
                  .prefix = picture.substr(0, first),
                  .suffix = picture.substr(end)},
                 symbols);
}

std::string WriteHex(int64_t number, int minDigits, bool upperCase) {
    // A negative number that fits 32 bits is written in 32, so -1 gives eight f's and not sixteen.
    const bool fitsInt = number == static_cast<int32_t>(number);
    const uint64_t bits = fitsInt ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
    char buffer[16];
    const std::string text =
        PadLeft({buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr}, minDigits, '0');
    return upperCase ? ToUpperInvariant(text) : text;
}

template <class T>
std::string WriteNumber(T value, std::string_view format, const NumberSymbols& symbols) {
    // These have no decimal digits, so they must leave before ToDecimalDigits.
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value)) return std::string(symbols.nanSymbol);
        if (std::isinf(value)) {
            return std::string(value > 0 ? symbols.positiveInfinitySymbol : symbols.negativeInfinitySymbol);
        }
    }
    if (format.empty()) format = std::same_as<T, float> ? "G" : "R";
    Decimal number = ToDecimalDigits(value);
    // A precision has at most two digits, as in "F2". A longer format, or one whose rest is not a
    // number, is a picture; "00" parses as a precision but reaches WritePicture through the
    // default case.
    const std::optional<int> precision = format.size() <= 3 ? ParseInt(format.substr(1)) : std::nullopt;
    if (format.size() > 1 && !precision) return WritePicture(number, format, symbols);

    constexpr int kTypeDigits = std::integral<T>         ? kIntegerDigits
                                : std::same_as<T, float> ? kFloatDigits
                                                         : kDoubleDigits;
    const int letter = std::toupper(static_cast<unsigned char>(format.front()));
    switch (letter) {
        case 'D': return Write(number, {.minIntegerDigits = std::max(precision.value_or(1), 1)}, symbols);
        case 'F':
        case 'N': {
            const int decimals = precision.value_or(symbols.numberDecimalDigits);
            return Write(number, {1, decimals, decimals, letter == 'N'}, symbols);
        }
        case 'P': {
            const int decimals = precision.value_or(symbols.percentDecimalDigits);
            number.ToPercent();
            // Write reads only the plain number symbols, so the percent ones are put in their
            // place in a copy.
            NumberSymbols percent = symbols;
            percent.decimalSeparator = symbols.percentDecimalSeparator;
            percent.groupSeparator = symbols.percentGroupSeparator;
            percent.groupSize = symbols.percentGroupSize;
            return Write(number, {1, decimals, decimals, true, {}, symbols.percentSymbol}, percent);
        }
        case 'G': {
            // An absent precision compares as less than 0, so "G" and "G0" both use the type's own
            // digits.
            const int digits = precision > 0 ? *precision : kTypeDigits;
            number.KeepSignificant(digits);
            return WriteGeneral(number, digits, symbols);
        }
        // Nothing is rounded here; the digit count only decides when an exponent appears.
        case 'R': return WriteGeneral(number, std::max(kTypeDigits, kDoubleDigits), symbols);
        case 'X':
            if constexpr (std::integral<T>)
                return WriteHex(value, precision.value_or(1), format.front() == 'X');
            [[fallthrough]];
        default: return WritePicture(number, format, symbols);
    }
}

const FormatArg* FindArgument(std::string_view key, std::span<const FormatArg> positional,
                              std::span<const NamedArg> named) {
    // A key that reads as a number is only ever a position; out of range it finds nothing, even if
    // an argument has that name.
    if (const auto index = ParseInt(key)) {
        return *index >= 0 && *index < std::ssize(positional) ? &positional[*index] : nullptr;
    }
    for (const NamedArg& argument : named) {
        if (argument.name == key) return &argument.value;
    }
    return nullptr;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimView(text);
    // from_chars takes no leading plus. It is left on "+-5", so that this fails and does not read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used, so "12abc" gives no value, and neither does a number too large
    // for T.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::floating_point<T>) {
        // from_chars also accepts "inf" and "nan".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const NumberSymbols& symbols) const {
    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::same_as<T, std::string>) {
                return held;
            } else {
                return WriteNumber(held, format, symbols);
            }
        },
        value);
}

std::string ToText(const FormatArg& value, std::string_view format) {
    return value.ToText(format);
}

std::string FormatPattern(std::string_view pattern, std::span<const FormatArg> positional,
                          std::span<const NamedArg> named) {
    std::string text;
    while (!pattern.empty()) {
        // Doubled braces write one: "{{0}} {0}" with the argument 5 gives "{0} 5".
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = pattern.front() == '{' && !escaped ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view inside = pattern.substr(1, close - 1);
            const size_t colon = inside.find(':');
            if (const FormatArg* argument = FindArgument(inside.substr(0, colon), positional, named)) {
                text += argument->ToText(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // A brace that is unclosed or names no argument lands here too, so the placeholder stays
        // visible in the text.
        text += pattern.front();
        pattern.remove_prefix(escaped ? 2 : 1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

// Case does not matter, but no other spelling counts: "1" gives no value.
std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(TrimView(text), "true")) return true;
    if (EqualsIgnoreCase(TrimView(text), "false")) return false;
    return std::nullopt;
}

}  // namespace qm
