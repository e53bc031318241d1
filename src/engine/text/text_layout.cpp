#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/text/paragraph.h"

namespace qm {
namespace {

// A text made only of these is put together from single cached characters, so a running score or timer
// costs no new layouts or textures.
constexpr std::string_view kCounterCharacters = "0123456789+-.,:/%x";
constexpr std::size_t kLongestCounter = 16;
constexpr std::size_t kGenerationSize = 600;

struct Key {
    std::string text;
    TextStyle style;
    Vec2 box;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<std::string>()(key.text) ^ std::hash<float>()(key.style.size + key.box.x);
    }
};

// Keeps the paragraphs in use. When the young generation is full it becomes the old one, and whatever has not
// been asked for by the time that happens again is dropped.
class ParagraphCache {
public:
    ParagraphCache()
        : context(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref) {
        // Without hinting a layout measures the same at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    std::shared_ptr<Paragraph> Get(std::string_view text, TextStyle style, Vec2 box) {
        FollowLanguage();
        // What cannot change the layout stays out of the key.
        const bool fitted = style.minSize > 0 || style.ellipsis;
        if (!fitted) box = {style.wrap ? box.x : kUnbounded, kUnbounded};
        style.vAlign = TextVAlign::Top;

        Key key{std::string(text), style, box};
        if (const auto found = young.find(key); found != young.end()) return found->second;
        const auto found = old.find(key);
        auto paragraph =
            found != old.end() ? found->second : std::make_shared<Paragraph>(context.get(), text, style, box);
        if (young.size() >= kGenerationSize) old = std::exchange(young, {});
        young.emplace(std::move(key), paragraph);
        return paragraph;
    }

private:
    // The language chooses among the regional forms of Chinese characters.
    void FollowLanguage() {
        const std::string_view code = Localization::CurrentLanguage().code;
        if (std::exchange(language, code) == code) return;
        const std::string tag(code == "zh" ? "zh-CN" : code);
        pango_context_set_language(context.get(), pango_language_from_string(tag.c_str()));
        young.clear();
        old.clear();
    }

    std::string_view language;
    std::shared_ptr<PangoContext> context;
    std::unordered_map<Key, std::shared_ptr<Paragraph>, KeyHash> young, old;
};

// Paragraphs that stand side by side: a single one, or the characters of a counter.
struct Row {
    std::vector<std::shared_ptr<Paragraph>> pieces;
    TextMetrics metrics;
};

Row ParagraphRow(std::string_view text, const TextStyle& style, Vec2 box) {
    const auto paragraph = RunState<ParagraphCache>().Get(text, style, box);
    return {{paragraph}, paragraph->metrics()};
}

Row RowOf(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty() || text.size() > kLongestCounter ||
        text.find_first_not_of(kCounterCharacters) != text.npos || style.letterSpacing != 0) {
        return ParagraphRow(text, style, box);
    }
    const TextStyle single{.size = style.size,
                           .bold = style.bold,
                           .italic = style.italic,
                           .family = style.family,
                           .lineSpacing = style.lineSpacing};
    Row row{{}, {.fontSize = style.size, .lines = 1, .characters = Count(text)}};
    for (const char& character : text) {
        row.pieces.push_back(RunState<ParagraphCache>().Get({&character, 1}, single, Vec2(kUnbounded)));
        const Vec2 size = row.pieces.back()->metrics().size;
        row.metrics.size = {row.metrics.size.x + size.x, size.y};
    }
    const bool fits = row.metrics.size.x <= box.x && row.metrics.size.y <= box.y;
    return fits || (style.minSize <= 0 && !style.ellipsis) ? row : ParagraphRow(text, style, box);
}

Vec2 TopLeft(Rect box, Vec2 size, const TextStyle& style) {
    const Vec2 share(static_cast<int>(style.align), static_cast<int>(style.vAlign));
    return Vec2(box.min.x, box.max.y) + (box.size() - size) * share * Vec2(0.5f, -0.5f);
}

// Text that grows or shrinks is rendered at a few steps only, each twice the one before.
float RasterZoom(float zoom) {
    constexpr float kTolerableEnlargement = 1.15f;
    return Clamp(std::exp2(std::ceil(std::log2(zoom / kTolerableEnlargement))), 0.5f, 8);
}

// Upright text at its natural size is put on whole pixels, where it is sharpest.
Affine Snapped(Affine toScreen) {
    constexpr float kTolerance = 1e-3f;
    if (Distance(toScreen.x, {1, 0}) < kTolerance && Distance(toScreen.y, {0, 1}) < kTolerance) {
        toScreen.origin = Screen::FromPixels(glm::round(Screen::ToPixels(toScreen.origin)));
    }
    return toScreen;
}

void DrawPiece(DrawList& list, const Affine& toScreen, Paragraph& piece, const TextPaint& paint,
               bool outline) {
    const float zoom = RasterZoom(std::max(Length(toScreen.x), Length(toScreen.y)));
    // Plain text is rendered white and tinted; with colour tags the tint would stain the tagged words.
    const Color baked = piece.hasColorTags() ? paint.color.WithAlpha(1) : kWhite;
    const ParagraphTexture& texture = piece.TextureFor({Screen::pixelScale() * zoom, paint.outline, baked});
    Color tint = piece.hasColorTags() ? kWhite.WithAlpha(paint.color.a) : paint.color;
    // The outline fades faster than the letters, or it would darken them from behind.
    if (outline) tint = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.color.a);

    const auto draw = [&](Rect part) {
        if (!part.empty()) list.Blit(texture, toScreen, part, texture.Texels(part, outline), tint);
    };
    if (paint.visibleCharacters < 0 || paint.visibleCharacters >= piece.metrics().characters) {
        return draw(texture.area());
    }
    for (const Rect& part : piece.Revealed(paint.visibleCharacters)) {
        draw(part.Intersection(texture.area()));
    }
}

}  // namespace

const char* FontFamily(std::string_view name) {
    std::set<std::string, std::less<>>& families = RunState<std::set<std::string, std::less<>>>();
    auto found = families.find(name);
    if (found == families.end()) found = families.emplace(name).first;
    return found->c_str();
}

TextMetrics MeasureText(std::string_view text, const TextStyle& style, Vec2 box) {
    return RowOf(text, style, box).metrics;
}

void DrawText(DrawList& list, const Affine& toScreen, Rect box, std::string_view text, const TextStyle& style,
              const TextPaint& paint) {
    if (text.empty() || paint.color.a * list.opacity() <= 0) return;
    const Row row =
        paint.visibleCharacters < 0 ? RowOf(text, style, box.size()) : ParagraphRow(text, style, box.size());
    for (const bool outline : {true, false}) {
        if (outline && paint.outline <= 0) continue;
        Affine pen{.origin = TopLeft(box, row.metrics.size, style)};
        for (const auto& piece : row.pieces) {
            DrawPiece(list, Snapped(toScreen * pen), *piece, paint, outline);
            pen.origin.x += piece->metrics().size.x;
        }
    }
}

Rect TextCaret(Rect box, std::string_view text, const TextStyle& style, int offset) {
    const Row row = ParagraphRow(text, style, box.size());
    return row.pieces.front()->Caret(offset).Moved(TopLeft(box, row.metrics.size, style));
}

int TextOffsetAt(Rect box, std::string_view text, const TextStyle& style, Vec2 point) {
    const Row row = ParagraphRow(text, style, box.size());
    return row.pieces.front()->OffsetAt(point - TopLeft(box, row.metrics.size, style));
}

}  // namespace qm
