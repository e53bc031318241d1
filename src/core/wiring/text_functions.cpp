/*
 * Puts numbers into the wrapped text, first formatted by FormatString and the symbols of
 * FormatInfo, then placed in Template. SetInt and SetFloat record the number and hand it to Show.
 * TransitionToInt starts CountTo, which goes through SetInt on each step, so CurrentBoundInt is
 * both the number on display and the place where the next count begins.
 */
#include "core/wiring/text_functions.h"

namespace qm {

QM_REGISTER(TextFunctions);

void SerializableNumberFormatInfo::Describe(Fields& fields) {
    fields.Add("CurrencyDecimalDigits", CurrencyDecimalDigits);
    fields.Add("CurrencyDecimalSeparator", CurrencyDecimalSeparator);
    fields.Add("CurrencyGroupSeparator", CurrencyGroupSeparator);
    fields.Add("CurrencyGroupSizes", CurrencyGroupSizes);
    fields.Add("CurrencyNegativePattern", CurrencyNegativePattern);
    fields.Add("CurrencyPositivePattern", CurrencyPositivePattern);
    fields.Add("CurrencySymbol", CurrencySymbol);
    fields.Add("NaNSymbol", NaNSymbol);
    fields.Add("NativeDigits", NativeDigits);
    fields.Add("NegativeInfinitySymbol", NegativeInfinitySymbol);
    fields.Add("NegativeSign", NegativeSign);
    fields.Add("NumberDecimalDigits", NumberDecimalDigits);
    fields.Add("NumberDecimalSeparator", NumberDecimalSeparator);
    fields.Add("NumberGroupSeparator", NumberGroupSeparator);
    fields.Add("NumberGroupSizes", NumberGroupSizes);
    fields.Add("NumberNegativePattern", NumberNegativePattern);
    fields.Add("PercentDecimalDigits", PercentDecimalDigits);
    fields.Add("PercentDecimalSeparator", PercentDecimalSeparator);
    fields.Add("PercentGroupSeparator", PercentGroupSeparator);
    fields.Add("PercentGroupSizes", PercentGroupSizes);
    fields.Add("PercentNegativePattern", PercentNegativePattern);
    fields.Add("PercentPositivePattern", PercentPositivePattern);
    fields.Add("PercentSymbol", PercentSymbol);
    fields.Add("PerMilleSymbol", PerMilleSymbol);
    fields.Add("PositiveInfinitySymbol", PositiveInfinitySymbol);
    fields.Add("PositiveSign", PositiveSign);
}

namespace {

// Takes the first size and turns a negative one into 0, which means no grouping: {3, 2} gives 3,
// while {} and {-1} give 0.
int FirstGroup(const std::vector<int>& sizes) {
    return sizes.empty() ? 0 : std::max(sizes.front(), 0);
}

}  // namespace

// The result points into this record's texts, so it must not outlive the record or be kept across
// a change to them. Show uses it within a single expression.
NumberSymbols SerializableNumberFormatInfo::GetFormat() const {
    return {.decimalSeparator = NumberDecimalSeparator,
            .groupSeparator = NumberGroupSeparator,
            .groupSize = FirstGroup(NumberGroupSizes),
            .negativeSign = NegativeSign,
            .percentSymbol = PercentSymbol,
            .nanSymbol = NaNSymbol,
            .positiveInfinitySymbol = PositiveInfinitySymbol,
            .negativeInfinitySymbol = NegativeInfinitySymbol,
            .numberDecimalDigits = NumberDecimalDigits,
            .percentDecimalDigits = PercentDecimalDigits,
            .percentDecimalSeparator = PercentDecimalSeparator,
            .percentGroupSeparator = PercentGroupSeparator,
            .percentGroupSize = FirstGroup(PercentGroupSizes)};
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
    // Two counts running together would write over each other. The stopped one leaves its last
    // number in CurrentBoundInt, so a count broken off at 40 goes on from 40 towards the new
    // target.
    StopAllRoutines();
    Run(CountTo(target));
}

void TextFunctions::Show(const FormatArg& number) {
    Wrapped().SetText(Format(Template, number.ToText(FormatString, FormatInfo.GetFormat())));
}

Routine TextFunctions::CountTo(int target) {
    // Copied before the loop, because SetInt overwrites CurrentBoundInt on every pass. A double
    // holds each 32-bit int exactly, where a float would round those beyond 16,777,216.
    const double start = CurrentBoundInt;
    // With TransitionSeconds at 0 the body is skipped, so nothing is divided by 0 and the target
    // shows without a count.
    for (float elapsed = 0; elapsed < TransitionSeconds; elapsed += Time::kFixedStep) {
        SetInt(RoundToInt(LerpUnclamped(start, target, elapsed / TransitionSeconds)));
        co_await NextStep();
    }
    // The fraction stays below 1 inside the loop, so this last call is what lands on the target.
    SetInt(target);
}

}  // namespace qm
