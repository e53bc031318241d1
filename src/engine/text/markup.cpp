/*
 * Turns text with color, b, i and size tags into plain text and a list of spans over it. The
 * source is first cut to a maximum length and made valid UTF-8; the parser then copies it byte by
 * byte and takes out the tags it understands. A tag that it cannot read stays in the text as
 * written. StripMarkup is the same parse with the spans dropped.
 */
#include "engine/text/markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

namespace qm {
namespace {

// No screen shows more, and laying out a hostile megabyte would stall the game.
constexpr std::size_t kMaxBytes = 6000;
// Counts both brackets, so at most 22 bytes fit between them; a longer tag is shown as text.
constexpr std::size_t kMaxTagBytes = 24;
constexpr int kMaxFontSize = 160;  // with kMaxBytes, keeps the longest line within what a layout can measure

struct NamedColor {
    std::string_view name, hex;
};
constexpr NamedColor kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"grey", "#9aa7bd"}, {"gray", "#9aa7bd"},
    {"red", "#ff5a4f"},    {"green", "#4be07a"},  {"lime", "#8dff5a"}, {"blue", "#4aa3ff"},
    {"yellow", "#ffd84a"}, {"orange", "#ff9d3c"}, {"cyan", "#5fe0ff"}, {"purple", "#c08aff"},
};

std::optional<Color> TagColor(std::string_view value) {
    for (const NamedColor& named : kNamedColors) {
        // The loop can run on after a match, because a hex value equals none of the names.
        if (value == named.name) value = named.hex;
    }
    return Color::Parse(value);
}

std::optional<TextSpan::Kind> TagKind(std::string_view name) {
    if (name == "color") return TextSpan::Kind::Color;
    if (name == "b") return TextSpan::Kind::Bold;
    if (name == "i") return TextSpan::Kind::Italic;
    if (name == "size") return TextSpan::Kind::Size;
    return std::nullopt;
}

std::optional<TextSpan> OpeningTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const auto kind = TagKind(tag.substr(0, equals));
    if (!kind) return std::nullopt;
    std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
    if (value.size() > 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);

    TextSpan span{.kind = *kind};
    if (kind == TextSpan::Kind::Color) {
        const auto color = TagColor(value);
        if (!color) return std::nullopt;
        span.color = *color;
    } else if (kind == TextSpan::Kind::Size) {
        int size = 0;
        const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
        // The whole value must be a number: "12px" or one too large for an int leaves the tag as
        // text, while 0 becomes 1 and 999 becomes 160.
        if (error != std::errc() || end != value.end()) return std::nullopt;
        span.size = static_cast<float>(std::clamp(size, 1, kMaxFontSize));
    }
    return span;
}

// Builds the result while keeping track of the tags that are still open.
class Parser {
public:
    MarkedText Parse(std::string_view source) {
        while (!source.empty()) {
            const std::size_t close =
                source[0] == '<' ? source.substr(0, kMaxTagBytes).find('>') : source.npos;
            if (close != source.npos && Apply(std::string(source.substr(1, close - 1)))) {
                source.remove_prefix(close + 1);
            } else {
                // Only the bracket is taken as text here; what follows is read afresh, so in
                // "<<b>" the second bracket still opens a tag.
                result.text += source[0];
                source.remove_prefix(1);
            }
        }
        // Tags that were never closed reach to the end of the text.
        for (const std::size_t index : open) result.spans[index].end = position();
        return std::move(result);
    }

private:
    // Spans count bytes of the text without its tags: in "a<b>b</b>" the bold span runs from 1 to
    // 2.
    int position() const { return static_cast<int>(result.text.size()); }

    bool Apply(std::string tag) {
        std::transform(tag.begin(), tag.end(), tag.begin(), g_ascii_tolower);
        // An unknown name gives no kind, which equals that of no open span, so Close refuses it.
        if (tag.starts_with('/')) return Close(TagKind(tag.substr(1)));
        std::optional<TextSpan> span = OpeningTag(tag);
        if (!span) return false;
        span->begin = position();
        open.push_back(result.spans.size());
        result.spans.push_back(*span);
        return true;
    }

    // Closes the latest open tag of the same kind, even if others were opened after it. In
    // "<b>x<i>y</b>z</i>" bold covers 0 to 2 and italic 1 to 3.
    bool Close(std::optional<TextSpan::Kind> kind) {
        const auto innermost = std::find_if(
            open.rbegin(), open.rend(), [&](std::size_t index) { return result.spans[index].kind == kind; });
        if (innermost == open.rend()) return false;
        result.spans[*innermost].end = position();
        // The base of a reverse iterator lies one element further on, so stepping on first yields
        // the element itself.
        open.erase(std::next(innermost).base());
        return true;
    }

    MarkedText result;
    std::vector<std::size_t> open;
};

}  // namespace

MarkedText PlainText(std::string_view source) {
    // An empty view may hold a null pointer, which GLib does not accept.
    if (source.empty()) return {};
    // The cut can fall inside a character; its broken rest is replaced here, so later steps see
    // valid UTF-8. The returned copy has to be freed with g_free.
    char* valid = g_utf8_make_valid(source.data(), static_cast<gssize>(std::min(source.size(), kMaxBytes)));
    MarkedText plain{valid, {}};
    g_free(valid);
    return plain;
}

MarkedText ParseMarkup(std::string_view source) {
    return Parser().Parse(PlainText(source).text);
}

std::string StripMarkup(std::string_view source) {
    return ParseMarkup(source).text;
}

}  // namespace qm
