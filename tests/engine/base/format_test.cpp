/*
 * Pins down the exact text that numbers become, what the parsers accept, and how the string
 * helpers treat empty parts and Unicode. Most checks compare whole results, so a changed digit,
 * sign or brace fails.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/strings.h"

namespace qm {
namespace {

TEST(Format, WritesNumbers) {
    // The type of a value counts: 0.1f + 0.2f gives 0.3, the same sum in doubles
    // 0.30000000000000004. Halves round away from zero and by the decimal digits, so 2.675 gives
    // 2.68 though its binary value lies just below. What rounds to zero loses its minus sign.
    const struct {
        FormatArg value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0, "", "0"},
        {INT64_MIN, "", "-9223372036854775808"},
        {0.1f + 0.2f, "", "0.3"},
        {1234567.f, "", "1234567"},
        {12345678.f, "", "1.234568E+07"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {1772452800123.25, "", "1772452800123.25"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {0.1 + 0.2, "G15", "0.3"},
        {16777216.f, "R", "16777216"},
        {-1234567, "N0", "-1,234,567"},
        {999.5f, "N0", "1,000"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {-0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {0.0005, "F2", "0.00"},
        {2.675, "F2", "2.68"},
        {0.285f, "P0", "29%"},
        {0.f, "P1", "0.0%"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {10, "X2", "0A"},
        {-1, "x", "ffffffff"},
        {5, "00", "05"},
        {123.5f, "0K", "124K"},
        {1.5, "0.##", "1.5"},
        {1234.56, "#,##0.0", "1,234.6"},
        {0.5, "0%", "50%"},
        {NAN, "N0", "NaN"},
        {true, "", "True"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.format), c.expected) << c.format;
}

TEST(Format, FillsPlaceholdersOnce) {
    // A doubled brace gives one brace, an inserted "{0}" is not filled again, and a placeholder
    // without an argument stays as written.
    EXPECT_EQ(Format("{1:D2}:{0:D2} {{{2}}} {3} {", 5, 2, "{0}"), "02:05 {{0}} {3} {");
    EXPECT_EQ(FormatPattern("{RATE:P0} {OTHER}", {}, NamedArgs{{"RATE", 0.25f}}), "25% {OTHER}");
}

TEST(Format, ParsersTakeTheWholeText) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseLong("-2147483649"), -2147483649);
    EXPECT_EQ(ParseDouble("1.5E+03"), 1500);
    EXPECT_EQ(ParseBool("TRUE"), true);
    // The last is one more than an int holds: it is refused, not wrapped.
    for (auto text : {"", "12x", "1.0", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (auto text : {".", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, SplitAndReplace) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Split("a||b|", '|'), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Split("a||b|", '|', EmptyParts::Drop), (Parts{"a", "b"}));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ReplaceAll("abc", "", "-"), "abc");
    EXPECT_EQ(Trim(" \t "), "");
}

TEST(Strings, UnderstandUnicode) {
    EXPECT_EQ(ToUpper("nhận привет"), "NHẬN ПРИВЕТ");
    EXPECT_EQ(ToUpper("Schieß großzügig, ﬁnal ẞ"), "SCHIESS GROSSZÜGIG, FINAL ẞ")
        << "a capital of two letters";
    EXPECT_EQ(FirstCharacters("日本語", 2), "日本");
    EXPECT_EQ(ToUtf16("é🚀"), u"é🚀");
    EXPECT_EQ(ToUtf8(u"é🚀"), "é🚀");
    // One replacement for each bad byte: the stray FF and both bytes of a character cut short.
    EXPECT_EQ(ToUtf32("a\xFF\xE6\x97"), U"a\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

}  // namespace
}  // namespace qm
