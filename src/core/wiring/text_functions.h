#pragma once

#include "core/wiring/extension_behaviour.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"

namespace qm {

// The signs of a number format, as content may change them.
struct SerializableNumberFormatInfo {
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    int NumberGroupSize = 3;
    int NumberDecimalDigits = 2;
    int PercentDecimalDigits = 2;
    std::string PercentSymbol = "%";
    std::string NegativeSign = "-";
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";

    void Describe(Fields& fields);
    // Borrows this record's texts.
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
