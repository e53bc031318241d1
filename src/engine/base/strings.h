#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text helpers. All text in the game is UTF-8; bytes that are not are treated as U+FFFD.
namespace qm {

enum class EmptyParts { Keep, Drop };

// Split("a||b|", '|') is {"a", "", "b", ""}; the empty text has one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);

// Joins the texts that `toText` makes of the items.
template <class Items, class ToTextFunction>
std::string Join(const Items& items, std::string_view separator, ToTextFunction toText) {
    std::string text;
    std::string_view pending;
    for (const auto& item : items) {
        text += pending;
        text += toText(item);
        pending = separator;
    }
    return text;
}
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
bool IsBlank(std::string_view text);  // empty or only white space
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int width, char padding);

// Capitals as the reader's language writes them: in Turkish the capital of i is İ.
std::string ToUpper(std::string_view text);
// Capitals that are the same in every language, for codes, keys and comparisons.
std::string ToUpperInvariant(std::string_view text);
void UseTurkishCapitals(bool on);  // the language setting turns it on and off
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool IsValidUtf8(std::string_view text);
int CharacterCount(std::string_view text);                      // in code points
std::string FirstCharacters(std::string_view text, int count);  // never cuts a character in two
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

std::string ToBase64(std::string_view bytes);

}  // namespace qm
