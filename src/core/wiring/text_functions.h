#pragma once

#include <string>
#include <vector>

#include "core/wiring/extension_behaviour.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"

namespace qm {

// The signs of a number format, as content may change them. Each starts as the culture-neutral one. The
// number formats read the number and percent signs; the currency signs, the patterns, the native digits and
// the positive sign are kept for content that names them, as no format here writes them.
struct SerializableNumberFormatInfo {
    int CurrencyDecimalDigits = 2;
    std::string CurrencyDecimalSeparator = ".";
    std::string CurrencyGroupSeparator = ",";
    std::vector<int> CurrencyGroupSizes{3};
    int CurrencyNegativePattern = 0;
    int CurrencyPositivePattern = 0;
    std::string CurrencySymbol = "\u00A4";
    std::string NaNSymbol = "NaN";
    std::vector<std::string> NativeDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::string NegativeInfinitySymbol = "-Infinity";
    std::string NegativeSign = "-";
    int NumberDecimalDigits = 2;
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::vector<int> NumberGroupSizes{3};
    int NumberNegativePattern = 1;
    int PercentDecimalDigits = 2;
    std::string PercentDecimalSeparator = ".";
    std::string PercentGroupSeparator = ",";
    std::vector<int> PercentGroupSizes{3};
    int PercentNegativePattern = 0;
    int PercentPositivePattern = 0;
    std::string PercentSymbol = "%";
    std::string PerMilleSymbol = "\u2030";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string PositiveSign = "+";

    void Describe(Fields& fields);
    // Borrows this record's texts. Groups repeat the first of their sizes; none, or 0, is no grouping.
    NumberSymbols GetFormat() const;
};

// Writes numbers into a text.
class TextFunctions : public ExtensionBehaviour<Text> {
public:
    void Describe(Fields& fields) override;

    void SetInt(int number);
    void SetFloat(float number);
    // Counts from the int shown last, in fixed steps, over TransitionSeconds.
    void TransitionToInt(int target);

    int CurrentBoundInt = 0;
    float CurrentBoundFloat = 0;

private:
    void Show(const FormatArg& number);
    Routine CountTo(int target);

    std::string Template = "{0}";
    std::string FormatString;
    SerializableNumberFormatInfo FormatInfo;
    float TransitionSeconds = 0;
};

}  // namespace qm
