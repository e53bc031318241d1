/*
 * Restarts the platform under one locale after another and checks how numbers and dates are
 * written and read back. Formatting and typed input are tried together, since both must agree on
 * the separators.
 */
#include "core/util/culture.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "core/util/util_hub.h"
#include "support/platform_test.h"

namespace qm {
namespace {

// The device's locale decides how amounts read and parse, and how a date reads in full.
class CultureTest : public PlatformTest {
protected:
    void UseLocale(std::string locale) {
        // The locale is set before Restart so that the new start picks it up.
        options.locale = std::move(locale);
        Restart();
    }
};

TEST_F(CultureTest, AmountsAndFullDatesFollowTheDevice) {
    const double monday = ToJavaTimeStamp({2026, 3, 2, 13, 5, 9});
    // C and the unknown xx_YY read as English, and a name may have a hyphen, an encoding or a
    // modifier. French prints a narrow space but also takes a plain one when typed. The Thai year
    // is Buddhist: 2026 + 543 = 2569.
    const struct {
        const char* locale;
        const char* full;
        const char* date;
        const char* typed;
    } cases[] = {
        {"en_US.UTF-8", "1,234,567", "Monday, March 2, 2026 1:05:09 PM", "1,234.5"},
        {"C", "1,234,567", "Monday, March 2, 2026 1:05:09 PM", "1,234.5"},
        {"xx_YY", "1,234,567", "Monday, March 2, 2026 1:05:09 PM", "1,234.5"},
        {"de_DE.UTF-8", "1.234.567", "Montag, 2. M\u00e4rz 2026 13:05:09", "1.234,5"},
        {"pt-BR", "1.234.567", "segunda-feira, 2 de mar\u00e7o de 2026 13:05:09", "1.234,5"},
        {"fr_CA.UTF-8@euro", "1\u202f234\u202f567", "lundi 2 mars 2026 13:05:09", "1 234,5"},
        {"ru_RU", "1\u00a0234\u00a0567",
         "\u043f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a, 2 "
         "\u043c\u0430\u0440\u0442\u0430 2026 \u0433. 13:05:09",
         "1\u00a0234,5"},
        {"ko_KR", "1,234,567", "2026\ub144 3\uc6d4 2\uc77c \uc6d4\uc694\uc77c \uc624\ud6c4 1:05:09",
         "1,234.5"},
        {"th_TH", "1,234,567",
         "\u0e27\u0e31\u0e19\u0e08\u0e31\u0e19\u0e17\u0e23\u0e4c\u0e17\u0e35\u0e48 2 "
         "\u0e21\u0e35\u0e19\u0e32\u0e04\u0e21 2569 13:05:09",
         "1,234.5"},
    };
    for (const auto& [locale, full, date, typed] : cases) {
        SCOPED_TRACE(locale);
        UseLocale(locale);
        EXPECT_EQ(ToFullNumberString(1'234'567.4), full);
        EXPECT_EQ(ToShortNumberString(1'234'567), "1M");
        // Short amounts are cut, not rounded, as 234,567 would otherwise give 235K, and they look
        // the same in each locale listed.
        EXPECT_EQ(ToShortNumberString(234'567), "234K");
        EXPECT_EQ(ToFullDateTimeString(monday), date);
        EXPECT_EQ(UtilHub::ParseFloat(typed), 1234.5f);
        // Dropping the last two characters removes the decimal mark and the 5, leaving a whole
        // number with its group separator.
        EXPECT_EQ(UtilHub::ParseInt(std::string(typed).substr(0, std::string(typed).size() - 2)), 1234);
        EXPECT_EQ(UtilHub::TryParseInt("1,234"), 1234) << "in English wherever it runs";
    }
}

TEST_F(CultureTest, TypedAmountsTakeOnlyTheDevicesSeparators) {
    UseLocale("de_DE.UTF-8");
    EXPECT_FALSE(UtilHub::TryParseInt("1.234,0"));
    // English separators, a second decimal mark, a leading or late group separator, a sign, a
    // space, an exponent and an empty text are all refused.
    for (const char* text : {"1,234.5", "1.234,5,0", ".1234", "1.234,5.0", "-1", " 1", "1e3", ""}) {
        EXPECT_THROW(UtilHub::ParseFloat(text), Error) << text;
    }
    UseLocale("fr_FR");
    EXPECT_EQ(UtilHub::ParseInt("12 345"), 12345) << "a space stands for the narrow one";
    EXPECT_EQ(UtilHub::ParseInt("12\u202f345"), 12345);
    // The period is neither a group separator nor a decimal mark in French.
    EXPECT_THROW(UtilHub::ParseInt("12.345"), Error);
}

}  // namespace
}  // namespace qm
