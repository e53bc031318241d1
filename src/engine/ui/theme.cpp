/*
 * Turns names in content or code into colours and text styles by looking them up in the one Theme
 * asset. The Read methods serve content and reject an unknown name at its source; ColorNamed and
 * Style serve code and fail. Both ways copy the entry out.
 */
#include "engine/ui/theme.h"

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace qm {

QM_REGISTER(Theme);

namespace {

const Theme& Current() {
    return *Resources::Require<Theme>("ui/Theme");
}

// Returns a pointer into the table, valid only while the table is unchanged, or null if no key
// matches.
template <class T>
const T* Find(const OrderedMap<std::string, T>& table, std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace

void ThemeColor::Read(const Source& source) {
    // Only text without a leading # counts as a name; the rest is read as a plain Color into the
    // base part.
    if (!source.IsText() || source.Text().starts_with('#')) return source.Into<Color>(*this);
    const Color* named = Find(Current().colors, source.Text());
    if (!named) source.Reject("the theme has no such colour");
    *this = *named;
}

void NamedLook::Read(const Source& source) {
    const TextLook* named = Find(Current().styles, source.Text());
    if (!named) source.Reject("the theme has no such text style");
    *this = {*named};
}

void TextLook::Describe(Fields& fields) {
    fields.Add("size", size);
    // A plain Color, so a style gives its colour by value: a ThemeColor would ask for the theme
    // while the theme itself is being read.
    fields.Add("color", color);
    fields.Add("outline", outline);
    fields.Add("outlineColor", outlineColor);
    fields.Add("letterSpacing", letterSpacing);
    fields.Add("bold", bold);
    fields.Add("upper", upper);
}

void Theme::Describe(Fields& fields) {
    fields.Add("colors", colors);
    fields.Add("styles", styles);
}

Color Theme::ColorNamed(std::string_view name) {
    const Color* named = Find(Current().colors, name);
    if (!named) Fail("the theme has no colour \"{}\"", name);
    return *named;
}

TextLook Theme::Style(std::string_view name) {
    const TextLook* named = Find(Current().styles, name);
    if (!named) Fail("the theme has no text style \"{}\"", name);
    return *named;
}

}  // namespace qm
