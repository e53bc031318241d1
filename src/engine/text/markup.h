#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace qm {

// A stretch of text, in bytes, that one tag applies to.
struct TextSpan {
    enum class Kind { Color, Bold, Italic, Size };

    Kind kind = Kind::Bold;
    int begin = 0, end = 0;
    Color color{};
    float size = 0;
};

struct MarkedText {
    std::string text;             // valid UTF-8, of bounded length
    std::vector<TextSpan> spans;  // outer tags first
};

// Understands <color=#rgb|#rrggbb|#rrggbbaa|name>, <b>, <i> and <size=N> in either case. Anything else stays
// in the text as it is, and a tag left open runs to the end.
MarkedText ParseMarkup(std::string_view source);
// Takes the source literally.
MarkedText PlainText(std::string_view source);
std::string StripMarkup(std::string_view source);

}  // namespace qm
