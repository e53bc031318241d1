#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/text/text_layout.h"

namespace qm {

// A colour that content gives by its name in the theme ("gold") or like any other.
struct ThemeColor : Color {
    ThemeColor(Color color = kWhite) : Color(color) {}
    void Read(const Source& source);
};

// One of the theme's kinds of text.
struct TextLook {
    float size = 40;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = TextPaint().outlineColor;
    float letterSpacing = 0;
    bool bold = true;
    bool upper = false;

    void Describe(Fields& fields);
};

// The named colours and text styles that all screens share: the asset "ui/Theme".
class Theme : public Asset {
public:
    void Describe(Fields& fields) override;

    // These raise on a name that the theme lacks.
    static Color ColorNamed(std::string_view name);
    static TextLook Style(std::string_view name);

private:
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, TextLook> styles;

    friend struct ThemeColor;
    friend struct NamedLook;
};

// A text style that content gives by its name in the theme.
struct NamedLook : TextLook {
    void Read(const Source& source);
};

}  // namespace qm
