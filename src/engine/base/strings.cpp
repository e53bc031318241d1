/*
 * Works on UTF-8 text in two ways. Splitting, trimming and searching compare bytes, while
 * counting, cutting and changing case decode characters through TakeCharacter, which turns bad
 * bytes into replacements instead of failing. Case changes go by way of UTF-32 and back, so they
 * give valid UTF-8 even for input that is not. The Turkish flag in RunState is the one shared
 * state, and ToUpper reads it at each call.
 */
#include "engine/base/strings.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "engine/base/run_state.h"

namespace qm {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kFirstSupplementary = 0x10000;

// Takes over a string that GLib allocated: it is copied, then freed with g_free even if the copy
// throws. Null becomes the empty text.
std::string Adopt(gchar* text) {
    const std::unique_ptr<gchar, decltype(&g_free)> owner(text, g_free);
    return text ? text : "";
}

// Removes the first character of a non-empty text and returns it.
char32_t TakeCharacter(std::string_view& text) {
    // A zero byte counts as the character U+0000 and does not go through GLib's decoder. For bad
    // or cut-off bytes the decoder returns a value that g_unichar_validate rejects.
    const gunichar c = text.front() ? g_utf8_get_char_validated(text.data(), std::ssize(text)) : 0;
    const bool valid = g_unichar_validate(c);
    // A bad byte is dropped alone, so the caller's loop still advances: the cut-off sequence E2 82
    // gives two U+FFFD.
    text.remove_prefix(valid ? g_unichar_to_utf8(c, nullptr) : 1);
    return valid ? c : kReplacement;
}

// One character for one, which keeps the result independent of the machine's locale.
std::string MapCharacters(std::string_view text, gunichar (*map)(gunichar)) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& c : characters) c = map(c);
    return ToUtf8(characters);
}

struct CapitalRules {
    bool turkish = false;
};

gunichar TurkishUpper(gunichar c) {
    return c == U'i' ? gunichar(U'\u0130') : g_unichar_toupper(c);
}

// The small letters whose capital is two letters; a one-for-one mapping leaves them small ("SCHIEß").
constexpr std::pair<char32_t, std::u32string_view> kTwoLetterCapitals[] = {
    {U'\u00DF', U"SS"}, {U'\uFB00', U"FF"}, {U'\uFB01', U"FI"},      {U'\uFB02', U"FL"},
    {U'\uFB05', U"ST"}, {U'\uFB06', U"ST"}, {U'\u0149', U"\u02BCN"},
};

// Capitals for the screen, where a letter may become two.
std::string Capitals(std::string_view text, gunichar (*map)(gunichar)) {
    std::u32string capitals;
    for (const char32_t c : ToUtf32(text)) {
        const auto* two = std::find_if(std::begin(kTwoLetterCapitals), std::end(kTwoLetterCapitals),
                                       [c](const auto& entry) { return entry.first == c; });
        const bool isTwo = two != std::end(kTwoLetterCapitals);
        capitals += isTwo ? two->second : std::u32string(1, static_cast<char32_t>(map(c)));
    }
    return ToUtf8(capitals);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // A search for an empty separator would match at 0 without end, so the text stays whole.
        const size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, at);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return Join(parts, separator, [](std::string_view part) { return part; });
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view TrimView(std::string_view text) {
    // Blank text finds npos, which min cuts to the size, as remove_prefix must not go past the
    // end.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For an empty rest, npos + 1 wraps to 0 and gives an empty view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

bool IsBlank(std::string_view text) {
    return TrimView(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // What is put in is not searched again, and an empty `from` leaves the text as it is.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char padding) {
    // The width counts characters, not bytes, and a longer text is not cut: "7" at width 3 with
    // '0' gives "007".
    return std::string(std::max(width - CharacterCount(text), 0), padding).append(text);
}

void UseTurkishCapitals(bool on) {
    RunState<CapitalRules>().turkish = on;
}

std::string ToUpper(std::string_view text) {
    return Capitals(text, RunState<CapitalRules>().turkish ? TurkishUpper : g_unichar_toupper);
}

std::string ToUpperInvariant(std::string_view text) {
    return MapCharacters(text, g_unichar_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, g_unichar_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Letters map one for one, so ß does not equal "SS"; bad bytes become U+FFFD and so match each
    // other.
    return ToUpperInvariant(a) == ToUpperInvariant(b);
}

bool IsValidUtf8(std::string_view text) {
    // GLib's check also refuses a zero byte, though TakeCharacter accepts one.
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : ToUtf32(text)) {
        if (c < kFirstSupplementary) {
            units += static_cast<char16_t>(c);
        } else {
            // U+1F600 lies 0xF600 above the first supplementary character: the upper ten bits,
            // 0x3D, give D83D and the lower ten, 0x200, give DE00.
            units += static_cast<char16_t>(kHighSurrogates + ((c - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (c & kSurrogateMask));
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        char buffer[6];
        // Surrogates left alone and values past U+10FFFF cannot be encoded and become U+FFFD.
        bytes.append(buffer, g_unichar_to_utf8(g_unichar_validate(c) ? c : kReplacement, buffer));
    }
    return bytes;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string characters;
    for (const char32_t unit : text) {
        // A joined pair is 0x10000 or more and no longer looks like a high half, so a second low
        // half stays alone.
        const bool completesPair = (unit & ~kSurrogateMask) == kLowSurrogates && !characters.empty() &&
                                   (characters.back() & ~kSurrogateMask) == kHighSurrogates;
        if (completesPair) {
            char32_t& high = characters.back();
            high = kFirstSupplementary + ((high & kSurrogateMask) << 10) + (unit & kSurrogateMask);
        } else {
            characters += unit;
        }
    }
    return ToUtf8(characters);
}

std::string ToBase64(std::string_view bytes) {
    return Adopt(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

}  // namespace qm
