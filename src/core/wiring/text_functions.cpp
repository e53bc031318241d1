#include "core/wiring/text_functions.h"

namespace qm {

QM_REGISTER(TextFunctions);

void SerializableNumberFormatInfo::Describe(Fields& fields) {
    fields.Add("NumberDecimalSeparator", NumberDecimalSeparator);
    fields.Add("NumberGroupSeparator", NumberGroupSeparator);
    fields.Add("NumberGroupSize", NumberGroupSize);
    fields.Add("NumberDecimalDigits", NumberDecimalDigits);
    fields.Add("PercentDecimalDigits", PercentDecimalDigits);
    fields.Add("PercentSymbol", PercentSymbol);
    fields.Add("NegativeSign", NegativeSign);
    fields.Add("NaNSymbol", NaNSymbol);
    fields.Add("PositiveInfinitySymbol", PositiveInfinitySymbol);
    fields.Add("NegativeInfinitySymbol", NegativeInfinitySymbol);
}

NumberSymbols SerializableNumberFormatInfo::GetFormat() const {
    return {.decimalSeparator = NumberDecimalSeparator,
            .groupSeparator = NumberGroupSeparator,
            .groupSize = NumberGroupSize,
            .negativeSign = NegativeSign,
            .percentSymbol = PercentSymbol,
            .nanSymbol = NaNSymbol,
            .positiveInfinitySymbol = PositiveInfinitySymbol,
            .negativeInfinitySymbol = NegativeInfinitySymbol,
            .numberDecimalDigits = NumberDecimalDigits,
            .percentDecimalDigits = PercentDecimalDigits};
}

void TextFunctions::Describe(Fields& fields) {
    ExtensionBehaviour::Describe(fields);
    fields.Add("Template", Template);
    fields.Add("FormatString", FormatString);
    fields.Add("FormatInfo", FormatInfo);
    fields.Add("TransitionSeconds", TransitionSeconds);
    fields.Operation("SetInt", &TextFunctions::SetInt);
    fields.Operation("SetFloat", &TextFunctions::SetFloat);
    fields.Operation("TransitionToInt", &TextFunctions::TransitionToInt);
}

void TextFunctions::SetInt(int number) {
    CurrentBoundInt = number;
    Show(number);
}

void TextFunctions::SetFloat(float number) {
    CurrentBoundFloat = number;
    Show(number);
}

void TextFunctions::TransitionToInt(int target) {
    StopAllRoutines();
    Run(CountTo(target));
}

void TextFunctions::Show(const FormatArg& number) {
    Wrapped().SetText(Format(Template, number.ToText(FormatString, FormatInfo.GetFormat())));
}

Routine TextFunctions::CountTo(int target) {
    const double start = CurrentBoundInt;
    for (float elapsed = 0; elapsed < TransitionSeconds; elapsed += Time::kFixedStep) {
        SetInt(RoundToInt(LerpUnclamped(start, target, elapsed / TransitionSeconds)));
        co_await NextStep();
    }
    SetInt(target);
}

}  // namespace qm
