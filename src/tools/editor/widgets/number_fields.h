// How the editor's forms read and show numbers. A text that is not a whole number, or not a finite one,
// reads as nothing, and the operation that asked for it ends there without a word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Dropdown;
class InputField;

namespace EditorNumbers {

std::optional<int> ReadInt(std::string_view text);
std::optional<float> ReadFloat(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);
bool IsBlank(std::string_view text);

// Seven significant digits, so that a typed 30 reads back as 30.
std::string Show(float value);
std::string Show(int value);

// Shows the number without raising the field's change event.
void Put(InputField& field, float value);
void Put(InputField& field, int value);

// Selects an entry and raises the change event even when it is already selected, so that whatever
// hangs on the selection is always brought up to date.
void SetForceEvent(Dropdown& dropdown, int index);

}  // namespace EditorNumbers
}  // namespace qm
