/*
 * Turns typed text into numbers and numbers into text for the editor's forms. The readers return
 * an empty optional instead of a fallback value, so a caller has to test the result before using
 * it.
 */
#include "tools/editor/widgets/number_fields.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"

namespace qm::EditorNumbers {

std::optional<int> ReadInt(std::string_view text) {
    return ParseInt(text);
}

std::optional<float> ReadFloat(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    // Infinity and NaN are refused even if they parse, so neither can enter the edited data.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> ReadDouble(std::string_view text) {
    const std::optional<double> value = ParseDouble(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, since the search finds nothing in it.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Show(float value) {
    return ToText(value);
}

std::string Show(int value) {
    return ToText(value);
}

void Put(InputField& field, float value) {
    field.SetTextWithoutNotify(Show(value));
}

void Put(InputField& field, int value) {
    field.SetTextWithoutNotify(Show(value));
}

void SetForceEvent(Dropdown& dropdown, int index) {
    // Selecting the entry that is already chosen is no change, so the event is emitted by hand.
    if (dropdown.value() == index) {
        dropdown.onValueChanged.Emit(index);
    } else {
        dropdown.SetValue(index);
    }
}

}  // namespace qm::EditorNumbers
