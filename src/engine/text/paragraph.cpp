/*
 * Shapes one text with Pango, finds the font size at which it fits its box, and fills its letters
 * into textures with Cairo. The constructor does the layout: text and width first, then the size,
 * then the ellipsis, then the measurements, each resting on the one before. After that the layout
 * is only read, and each ParagraphTexture shares it so that it can paint later. Pango counts in
 * whole fractions of a unit with y down; the FromPango functions and `origin` turn that into
 * paragraph coordinates with y up.
 */
#include "engine/text/paragraph.h"

#include <pango/pangocairo.h>

#include <cstring>

#include "engine/text/markup.h"

namespace qm {
namespace {

constexpr const char* kFontFamilies = "Play, Noto Sans, Noto Sans Arabic, Noto Sans Thai";
// Fixed, so that a line is as high in Arabic or Thai, whose fonts ask for far more, as it is in English.
constexpr float kLineHeight = 1.2f;
constexpr float kMaxLength = 100000;
// Bounds the longer side of the ink with its outline. The clear margin, and the second copy that
// an outline needs, come on top of it.
constexpr float kMaxTextureSide = 2000;
constexpr std::size_t kTexturesKept = 4;

// The clamp comes before the multiplication, so that even an infinite box gives an int: 100000 *
// 1024 is 102400000. Rounding up keeps a width from coming out narrower than asked.
int ToPango(float units) {
    return ToInt(std::ceil(Clamp(units, -kMaxLength, kMaxLength) * PANGO_SCALE));
}

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// Turns a rectangle of the layout, whose y points down, into paragraph coordinates.
Rect FromPango(const PangoRectangle& rect, Vec2 origin) {
    const Vec2 topLeft(FromPango(rect.x) - origin.x, origin.y - FromPango(rect.y));
    return {topLeft - Vec2(0, FromPango(rect.height)), topLeft + Vec2(FromPango(rect.width), 0)};
}

Vec2 SizeOf(PangoLayout* layout) {
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    return {FromPango(width), FromPango(height)};
}

// Replaces the whole list, so it can be called again with another size. Where attributes of one
// kind overlap, the one inserted later wins at the same start. The style therefore goes in before
// the spans, and outer tags before inner ones.
void SetAttributes(PangoLayout* layout, const MarkedText& marked, const TextStyle& style, float fontSize) {
    PangoAttrList* attributes = pango_attr_list_new();
    // Without a range an attribute covers the whole text. The list takes ownership of what is
    // inserted.
    const auto add = [&](PangoAttribute* attribute, int begin = 0, int end = kIntMax) {
        attribute->start_index = begin;
        attribute->end_index = end;
        pango_attr_list_insert(attributes, attribute);
    };
    const auto addSize = [&](float size, int begin, int end) {
        add(pango_attr_size_new_absolute(ToPango(size)), begin, end);
        add(pango_attr_line_height_new_absolute(ToPango(size * kLineHeight * style.lineSpacing)), begin, end);
    };
    const auto channel = [](float value) { return static_cast<guint16>(Clamp01(value) * G_MAXUINT16); };

    add(pango_attr_family_new(style.family != nullptr ? style.family : kFontFamilies));
    // A word broken across lines gets no hyphen that the text doesn't contain.
    add(pango_attr_insert_hyphens_new(false));
    addSize(fontSize, 0, kIntMax);
    if (style.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (style.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (style.letterSpacing != 0) add(pango_attr_letter_spacing_new(ToPango(style.letterSpacing)));
    for (const auto& [kind, begin, end, color, size] : marked.spans) {
        switch (kind) {
            case TextSpan::Kind::Bold: add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end); break;
            case TextSpan::Kind::Italic: add(pango_attr_style_new(PANGO_STYLE_ITALIC), begin, end); break;
            // Tagged sizes shrink along with the rest: if a style of 40 is fitted to 20, a tag of
            // 60 gives 30.
            case TextSpan::Kind::Size: addSize(size * Ratio(fontSize, style.size), begin, end); break;
            case TextSpan::Kind::Color:
                add(pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b)), begin,
                    end);
                add(pango_attr_foreground_alpha_new(channel(color.a)), begin, end);
                break;
        }
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference, so this only gives up ours.
    pango_attr_list_unref(attributes);
}

// Half a unit of excess is forgiven, which absorbs rounding. An unbounded side makes the excess
// minus infinity, so it fits.
bool Fits(PangoLayout* layout, Vec2 box) {
    constexpr float kTolerance = 0.5f;
    const Vec2 excess = SizeOf(layout) - box;
    return excess.x <= kTolerance && excess.y <= kTolerance;
}

// A break that leaves one character alone on the last line, as one between any two kana may
// ("スターターパッ" over "ク").
bool LeavesOneAlone(PangoLayout* layout) {
    const int lines = pango_layout_get_line_count(layout);
    if (lines < 2) return false;
    const PangoLayoutLine* last = pango_layout_get_line_readonly(layout, lines - 1);
    const std::string_view text(pango_layout_get_text(layout) + last->start_index, last->length);
    // Counts characters, since the line's length is in bytes: "ク" alone is three.
    return g_utf8_strlen(text.data(), std::ssize(text)) == 1;
}

// A line that starts inside a word, as a word too long for its line is broken.
bool BreaksAWord(PangoLayout* layout) {
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    for (int i = 1; i < pango_layout_get_line_count(layout); ++i) {
        // Pango gives line starts in bytes but keeps its break attributes by character, hence the
        // conversion.
        const int at =
            g_utf8_pointer_to_offset(text, text + pango_layout_get_line_readonly(layout, i)->start_index);
        if (at < count && !attributes[at].is_line_break) return true;
    }
    return false;
}

// The largest whole font size at which the text fits without breaking a word, and, if some size allows it,
// without leaving a character alone on its last line: a short title shrinks a little before it wraps so.
float FittingSize(PangoLayout* layout, const MarkedText& marked, const TextStyle& style, Vec2 box) {
    // Trying a size changes the layout and leaves it at the last size tried, which need not be the
    // one chosen. The caller has to set the attributes again.
    const auto fits = [&](float fontSize) {
        SetAttributes(layout, marked, style, fontSize);
        return Fits(layout, box) && !BreaksAWord(layout);
    };
    const auto fitsWell = [&](float fontSize) { return fits(fontSize) && !LeavesOneAlone(layout); };
    if (style.minSize <= 0 || style.minSize >= style.size || fitsWell(style.size)) return style.size;
    // Halves the range between a size taken as good and one known to fail. From 20 to 40, where 32
    // is the largest that passes, it tries 30, 35, 32 and 33, then returns 32. The result is whole
    // unless it is minSize itself, which also comes back when nothing passes.
    const auto largest = [&](const auto& test) {
        float small = style.minSize, tooLarge = style.size;
        while (tooLarge - small > 1) {
            const float middle = std::ceil((small + tooLarge - 1) / 2);
            if (middle <= small) break;
            (test(middle) ? small : tooLarge) = middle;
        }
        return small;
    };
    if (fitsWell(style.minSize)) return largest(fitsWell);
    // No lone character could be avoided even at minSize, so that wish is dropped: a text that
    // fits at full size keeps it.
    return fits(style.size) ? style.size : largest(fits);
}

// Pango leaves colours to whoever paints, in the run's extra attributes. Colour and alpha are
// separate entries there, so the loop goes on after finding one. A run without either keeps the
// given colour.
Color RunColor(const PangoGlyphItem& run, Color color) {
    constexpr float kFull = G_MAXUINT16;
    for (const GSList* link = run.item->analysis.extra_attrs; link != nullptr; link = link->next) {
        auto* attribute = static_cast<PangoAttribute*>(link->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& rgb = pango_attribute_as_color(attribute)->color;
            color = {rgb.red / kFull, rgb.green / kFull, rgb.blue / kFull, color.a};
        } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            color.a = static_cast<float>(pango_attribute_as_int(attribute)->value) / kFull;
        }
    }
    return color;
}

// Letters are filled as paths: Cairo would round glyphs to whole pixels, which spoils the spacing of small
// text and shifts it within its outline.
void PaintRuns(cairo_t* cairo, PangoLayout* layout, Color color, float outline) {
    PangoLayoutIter* iterator = pango_layout_get_iter(layout);
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iterator);
        // Pango ends each line with a null run. Here `continue` jumps to the loop's condition,
        // which still moves the iterator on.
        if (run == nullptr) continue;
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(iterator, nullptr, &extents);
        cairo_move_to(cairo, FromPango(extents.x), FromPango(pango_layout_iter_get_baseline(iterator)));
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
        // The outline is painted white because it gets its colour as a tint when drawn; only the
        // run's alpha is kept.
        const Color own = RunColor(*run, color), paint = outline > 0 ? kWhite.WithAlpha(own.a) : own;
        cairo_set_source_rgba(cairo, paint.r, paint.g, paint.b, paint.a);
        if (outline > 0) {
            cairo_set_line_width(cairo, 2 * outline);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cairo);
        }
        cairo_fill(cairo);
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
}

}  // namespace

ParagraphTexture::ParagraphTexture(std::shared_ptr<PangoLayout> layout, Vec2 origin, Look look, Rect area)
    : Texture(ToInt(area.width()), ToInt(area.height()) * (look.outline > 0 ? 2 : 1)),
      layout(std::move(layout)),
      origin(origin),
      look(look),
      pixelArea(area) {}

// Scales to pixels and turns y over. With a scale of 1 and a pixel area from (-1, -21) to (101,
// 1), the paragraph's (0, 0) lies at texel (1, 1), and at (1, 23) in the outline's copy, one area
// height further down.
Rect ParagraphTexture::Texels(Rect part, bool outline) const {
    const Vec2 topLeft(pixelArea.min.x, pixelArea.max.y + (outline ? pixelArea.height() : 0));
    return {(part.min * look.scale - topLeft) * Vec2(1, -1), (part.max * look.scale - topLeft) * Vec2(1, -1)};
}

Bitmap ParagraphTexture::Rasterize() const {
    Bitmap bitmap(width(), height());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width(), height(), width() * 4);
    cairo_t* cairo = cairo_create(surface);
    const auto paint = [&](bool outline) {
        // Where the paragraph's top left corner falls in this copy. The transforms below apply to
        // the layout last to first: origin to zero, scale, then move to the corner. The outline's
        // width is scaled with the letters.
        const Vec2 corner = Texels({}, outline).min;
        cairo_identity_matrix(cairo);
        cairo_translate(cairo, corner.x, corner.y);
        cairo_scale(cairo, look.scale, look.scale);
        cairo_translate(cairo, -origin.x, -origin.y);
        PaintRuns(cairo, layout.get(), look.color, outline ? look.outline : 0);
    };
    paint(false);
    if (look.outline > 0) paint(true);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

Paragraph::Paragraph(PangoContext* context, std::string_view source, const TextStyle& style, Vec2 box)
    : layout(pango_layout_new(context), g_object_unref) {
    const MarkedText marked = style.markup ? ParseMarkup(source) : PlainText(source);
    PangoLayout* pango = layout.get();
    pango_layout_set_text(pango, marked.text.c_str(), -1);
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // Relies on TextAlign listing Left, Center and Right in this order.
    pango_layout_set_alignment(pango, kAlignments[static_cast<int>(style.align)]);
    // To Pango a width of -1 means no limit, which is what an unbounded box gets.
    const int width = box.x < kMaxLength ? ToPango(std::max(box.x, 1.0f)) : -1;
    if (style.wrap) pango_layout_set_width(pango, width);
    // A word too long for its line is broken rather than run out of the box; fitting avoids that where it
    // can.
    pango_layout_set_wrap(pango, PANGO_WRAP_WORD_CHAR);

    const float fontSize = std::max(FittingSize(pango, marked, style, box), 1.0f);
    SetAttributes(pango, marked, style, fontSize);
    // Pango counts the spacing after the last letter, and would cut short a text that only just fits.
    if (style.ellipsis && !Fits(pango, box)) {
        // Ellipsizing needs a width even when the text doesn't wrap. It is turned on only after
        // fitting, as a shortened text would seem to fit at sizes that are too large.
        pango_layout_set_width(pango, width);
        // A positive height limits the whole layout, while -1 allows one line per paragraph of the
        // text.
        pango_layout_set_height(pango, style.wrap ? ToPango(std::max(box.y, 0.0f)) : -1);
        pango_layout_set_ellipsize(pango, PANGO_ELLIPSIZE_END);
    }

    PangoRectangle inked, logical;
    pango_layout_get_extents(pango, &inked, &logical);
    // Within a set width, aligned text doesn't start at zero: centred text 60 wide in a box of 100
    // starts at 20. Taking this off makes coordinates count from the text itself.
    origin = {FromPango(logical.x), FromPango(logical.y)};
    ink = FromPango(inked, origin);
    measured = {SizeOf(pango), fontSize, pango_layout_get_line_count(pango),
                pango_layout_get_character_count(pango)};
    colorTags = std::any_of(marked.spans.begin(), marked.spans.end(),
                            [](const TextSpan& span) { return span.kind == TextSpan::Kind::Color; });
}

// Keeps up to four looks and drops the one added first, however recently it was used. The returned
// reference is therefore only good until later calls push its texture out.
const ParagraphTexture& Paragraph::TextureFor(ParagraphTexture::Look look) {
    const Rect area = ink.Grown(Vec2(look.outline));
    // The scale is limited before the search, so that requests cut to the same scale share a
    // texture: 1000 units wide at a scale of 4 becomes 2. The 1 avoids dividing by zero when there
    // is no ink.
    look.scale = std::min(look.scale, kMaxTextureSide / std::max({area.width(), area.height(), 1.0f}));
    for (const auto& [known, texture] : textures) {
        if (known == look) return *texture;
    }
    if (textures.size() == kTexturesKept) textures.erase(textures.begin());
    // A clear pixel all round lets the filter fade the edges.
    const Rect pixels{glm::floor(area.min * look.scale) - 1.0f, glm::ceil(area.max * look.scale) + 1.0f};
    return *textures.emplace_back(look, std::make_shared<ParagraphTexture>(layout, origin, look, pixels))
                .second;
}

// Works line by line up to the byte where the first `characters` end. Where directions mix, the
// shown part of one line can be several separate ranges, each with its own rectangle.
std::vector<Rect> Paragraph::Revealed(int characters) const {
    const char* text = pango_layout_get_text(layout.get());
    const auto end =
        static_cast<int>(g_utf8_offset_to_pointer(text, Clamp(characters, 0, measured.characters)) - text);
    std::vector<Rect> parts;
    PangoLayoutIter* iterator = pango_layout_get_iter(layout.get());
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iterator);
        if (line->start_index >= end) break;
        int top = 0, bottom = 0, count = 0;
        int* ranges = nullptr;
        PangoRectangle extents;
        pango_layout_iter_get_line_extents(iterator, nullptr, &extents);
        // Shares out the space between lines, so the rectangles of neighbouring lines meet.
        pango_layout_iter_get_line_yrange(iterator, &top, &bottom);
        pango_layout_line_get_x_ranges(line, line->start_index,
                                       std::min(end, line->start_index + line->length), &ranges, &count);
        for (int i = 0; i < count; ++i) {
            // The ends of a line are left open, for the outline.
            const int left = ranges[2 * i], right = ranges[2 * i + 1];
            Rect part = FromPango({left, top, right - left, bottom - top}, origin);
            // An end within one unit of the line's own is pushed out to kMaxLength, so the caller
            // has to clip the rectangle to the texture's area.
            if (left <= extents.x + PANGO_SCALE) part.min.x = -kMaxLength;
            if (right >= extents.x + extents.width - PANGO_SCALE) part.max.x = kMaxLength;
            parts.push_back(part);
        }
        g_free(ranges);
    } while (pango_layout_iter_next_line(iterator));
    pango_layout_iter_free(iterator);
    return parts;
}

Rect Paragraph::Caret(int offset) const {
    const auto length = static_cast<int>(std::strlen(pango_layout_get_text(layout.get())));
    PangoRectangle caret;
    // The offset is in bytes and is clamped to the text, so one that is out of range gives the
    // caret at the nearest end.
    pango_layout_get_cursor_pos(layout.get(), Clamp(offset, 0, length), &caret, nullptr);
    return FromPango(caret, origin);
}

int Paragraph::OffsetAt(Vec2 point) const {
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout.get(), ToPango(origin.x + point.x), ToPango(origin.y - point.y), &index,
                             &trailing);
    const char* text = pango_layout_get_text(layout.get());
    // A point on the far half of a character belongs after it: for a three-byte character at index
    // 6, `trailing` is 1 and the result is 9.
    return static_cast<int>(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

}  // namespace qm
