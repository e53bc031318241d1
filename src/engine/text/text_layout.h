#pragma once

#include <limits>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/rect.h"

namespace qm {

class DrawList;

QM_ENUM(TextAlign, Left, Center, Right);
QM_ENUM(TextVAlign, Top, Middle, Bottom);

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// What decides where the letters go. Lengths are in UI units.
struct TextStyle {
    float size = 40;
    float minSize = 0;  // above zero, the text shrinks as far as this to fit its box
    bool bold = true;
    bool italic = false;
    const char* family = nullptr;  // from FontFamily; none is the game's own fonts
    bool markup = true;            // off for what players and servers wrote; see markup.h
    bool wrap = true;
    bool ellipsis = false;  // what still does not fit ends in "..." instead of running out of the box
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    float lineSpacing = 1;
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

// How the letters are coloured. Changing the colours or the count costs nothing.
struct TextPaint {
    Color color{1, 1, 1, 1};
    float outline = 0;  // how far it reaches beyond the letters
    Color outlineColor{0.04f, 0.08f, 0.16f, 1};
    int visibleCharacters = -1;  // for a typewriter; negative shows them all
};

struct TextMetrics {
    Vec2 size{};
    float fontSize = 0;  // after fitting
    int lines = 0;
    int characters = 0;  // without markup
};

// A family of fonts by name, such as "Noto Sans", or a list of them by commas: the same name gives the same
// pointer for the rest of the run, so that styles may hold it.
const char* FontFamily(std::string_view name);

// Layouts and their pixels are cached, so all of these may be called every frame.
TextMetrics MeasureText(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});
void DrawText(DrawList& list, const Affine& toScreen, Rect box, std::string_view text, const TextStyle& style,
              const TextPaint& paint = {});

// For input fields. Offsets count bytes of the text without markup; the caret has no width.
Rect TextCaret(Rect box, std::string_view text, const TextStyle& style, int offset);
int TextOffsetAt(Rect box, std::string_view text, const TextStyle& style, Vec2 point);

}  // namespace qm
