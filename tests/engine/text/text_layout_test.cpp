/*
 * Checks markup parsing and the measuring, fitting, drawing and caret placement of text. Markup is
 * parsed on its own, without an engine; the rest runs in the engine fixture. Measuring tests
 * compare sizes and line counts with a box, and drawing tests look at the textures that a draw
 * list's batches hold.
 */
#include "engine/text/text_layout.h"

#include <set>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/markup.h"
#include "support/engine_test.h"

namespace qm {
namespace {

using TextLayoutTest = EngineTest;

constexpr Rect kBox{{100, 100}, {900, 500}};

TEST(MarkupTest, TagsAreTakenOutAndAnythingElseStays) {
    // Known tags go whatever their case, and may be left open or cross each other. A closing tag
    // with no opening, a bad value or an unknown tag stays as text, and an invalid UTF-8 byte
    // becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"<color=#f00>a</color> <COLOR=YELLOW>b</Color>", "a b"},
        {"<b><size=999>never closed", "never closed"},
        {"<b>a<i>b</b>c</i>", "abc"},
        {"1 < 2 > 0 & <3", "1 < 2 > 0 & <3"},
        {"</b><color=#zz>x<size=-><span font='9'>", "</b><color=#zz>x<size=-><span font='9'>"},
        {"bad \xff byte", "bad \uFFFD byte"},
    };
    for (const auto& [source, text] : kCases) EXPECT_EQ(StripMarkup(source), text);

    const MarkedText marked = ParseMarkup("é<color=#ff0000>red</color>.");
    ASSERT_EQ(marked.spans.size(), 1);
    // Spans count bytes of the stripped text, with the end excluded: é takes two bytes in UTF-8,
    // so "red" runs from 2 to 5.
    EXPECT_EQ(std::tuple(marked.spans[0].begin, marked.spans[0].end, marked.spans[0].color),
              std::tuple(2, 5, Color::Hex(0xff0000)));
}

TEST_F(TextLayoutTest, TextWrapsShrinksOrIsCutToFitItsBox) {
    constexpr std::string_view kText = "Extraordinarily long label";
    const Vec2 box{220, 100};
    EXPECT_GT(MeasureText(kText, {}, box).size.y, box.y);
    EXPECT_EQ(MeasureText(kText, {.wrap = false}, box).lines, 1);

    const TextMetrics fitted = MeasureText(kText, {.minSize = 12}, box);
    EXPECT_EQ(fitted.lines, 2) << "no word is broken";
    // One size larger and the longest word would no longer fit, so the fitted size is the largest
    // that keeps it whole.
    EXPECT_GT(MeasureText("Extraordinarily", {.size = fitted.fontSize + 1}).size.x, box.x)
        << "and none too small";
    // A hair narrower than the word at 30: the word must not be kept at 30 and broken when drawn.
    const float wordWidth = MeasureText("Belohnungen", {.size = 30}).size.x - 0.3f;
    const TextMetrics tall = MeasureText("Gratis-Belohnungen", {.minSize = 12}, {wordWidth, 200});
    EXPECT_EQ(tall.lines, 2) << "a box tall enough for a broken word shrinks it whole";
    EXPECT_LE(MeasureText("Gratis-Belohnungen", {}, {wordWidth, kUnbounded}).size.x, wordWidth)
        << "what cannot shrink is broken rather than run out of its box";
    EXPECT_LE(MeasureText(kText, {.wrap = false, .ellipsis = true}, box).size.x, box.x);
    EXPECT_LE(MeasureText("1,234,567,890,123", {.minSize = 12}, box).size.x, box.x);
}

TEST_F(TextLayoutTest, AShortTitleShrinksRatherThanLeaveOneCharacterAloneOnItsLastLine) {
    constexpr std::string_view kTitle = "スターターパック";
    const float sevenWide = MeasureText("スターターパッ", {}).size.x;
    const Vec2 box{sevenWide + 4, 120};
    ASSERT_EQ(MeasureText(kTitle, {}, box).lines, 2) << "at full size the last kana would go alone";

    const TextMetrics fitted = MeasureText(kTitle, {.minSize = 16}, box);
    EXPECT_EQ(fitted.lines, 1);
    EXPECT_GT(fitted.fontSize, 30) << "it shrinks no more than it must";
    // Breaking at the space leaves five characters and three, so nothing has to shrink to save a
    // lone one.
    EXPECT_EQ(MeasureText("スターター パック", {.minSize = 16}, {sevenWide, 120}).lines, 2)
        << "a break between words leaves more than one character";

    // Side by side at the smallest size, 30, two kana need about 60 units and the box has 45.
    // Shrinking cannot help, so the size stays at 40.
    const TextMetrics narrow = MeasureText("あい", {.size = 40, .minSize = 30}, {45, 120});
    EXPECT_EQ(std::tuple(narrow.lines, narrow.fontSize), std::tuple(2, 40))
        << "where no size avoids it, the largest that fits";
}

TEST_F(TextLayoutTest, ALineIsAsHighInEveryScript) {
    for (const char* text : {"Play", "", "12", "مرحبا", "สวัสดี", "こんにちは", "Tiếng Việt", "Привет"}) {
        EXPECT_NEAR(MeasureText(text, {}).size.y, 48, 3) << text;
    }
}

TEST_F(TextLayoutTest, ARunningCounterNeedsNoNewTextures) {
    DrawList list;
    for (int score = 0; score < 2000; score += 7) DrawText(list, {}, kBox, std::to_string(score), {});
    // The list still holds its textures, so no address can be reused and raw pointers count them
    // correctly. The 286 numbers from 0 to 1995 share ten, as many as there are digits.
    std::set<const Texture*> textures;
    for (const DrawList::Batch& batch : list.batches()) textures.insert(batch.texture.get());
    EXPECT_EQ(textures.size(), 10);
}

TEST_F(TextLayoutTest, TheCacheLetsGoOfOldTextAndNoTextMakesAHugeTexture) {
    DrawList list;
    DrawText(list, {}, kBox, "<size=400>" + std::string(100000, 'W'), {.wrap = false}, {.outline = 4});
    ASSERT_FALSE(list.batches().empty());
    const std::weak_ptr<const Texture> texture = list.batches().front().texture;
    EXPECT_LE(texture.lock()->width(), 4096);
    // Once the list lets go, the cache alone can keep the texture alive, and the weak pointer
    // shows when 1300 newer texts have pushed it out.
    list.Clear();
    for (int i = 0; i < 1300; ++i) MeasureText(fmt::format("Wave {}", i), {});
    EXPECT_TRUE(texture.expired());
}

TEST_F(TextLayoutTest, CaretAndPointerAgreeInBothDirections) {
    for (const auto& [text, rightToLeft] : {std::pair("привет", false), std::pair("مرحبا", true)}) {
        // Offsets are in bytes, and these letters take two each, so 4 lies after the second
        // letter: to the right of the start in Russian, to the left in Arabic.
        const Rect caret = TextCaret(kBox, text, {}, 4);
        EXPECT_EQ(TextOffsetAt(kBox, text, {}, caret.center()), 4);
        EXPECT_EQ(caret.min.x < TextCaret(kBox, text, {}, 0).min.x, rightToLeft);
    }
}

}  // namespace
}  // namespace qm
