/*
 * Supplies number symbols, day and month names and date patterns for a fixed set of languages, and
 * writes dates with them. CurrentCulture takes the device's locale to CultureOf, which compares
 * languages only and falls back to the first table entry. FormatDate follows the pattern it is
 * given, not the culture's own, and takes from the culture only the words and the year offset.
 */
#include "core/util/culture.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace qm {
namespace {

// Starts with Sunday, as FormatDate uses dayOfWeek directly as the index; each culture's list
// below keeps this order.
constexpr std::array<std::string_view, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
// For cultures whose dates write the month as a number; a pattern asking for the month's name then
// gets unpadded digits, so "MMMM" in month 3 gives "3".
constexpr std::array<std::string_view, 12> kNumberedMonths = {"1", "2", "3", "4",  "5",  "6",
                                                              "7", "8", "9", "10", "11", "12"};

// The group mark comes first: German passes "." and then ",", English the other way round.
NumberSymbols Separators(std::string_view group, std::string_view decimal) {
    return {.decimalSeparator = decimal,
            .groupSeparator = group,
            .percentDecimalSeparator = decimal,
            .percentGroupSeparator = group};
}

// One culture for each language that the game speaks, in the region where most of its speakers live.
const Culture kCultures[] = {
    {"en-US",
     Separators(",", "."),
     "dddd, MMMM d, yyyy h:mm:ss tt",
     kEnglishDays,
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"}},
    {"de-DE",
     Separators(".", ","),
     "dddd, d. MMMM yyyy HH:mm:ss",
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"Januar", "Februar", "M\u00e4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
      "November", "Dezember"}},
    {"es-ES",
     Separators(".", ","),
     "dddd, d 'de' MMMM 'de' yyyy H:mm:ss",
     {"domingo", "lunes", "martes", "mi\u00e9rcoles", "jueves", "viernes", "s\u00e1bado"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
      "noviembre", "diciembre"}},
    {"fr-FR",
     Separators("\u202f", ","),
     "dddd d MMMM yyyy HH:mm:ss",
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00fbt", "septembre",
      "octobre", "novembre", "d\u00e9cembre"}},
    {"it-IT",
     Separators(".", ","),
     "dddd d MMMM yyyy HH:mm:ss",
     {"domenica", "luned\u00ec", "marted\u00ec", "mercoled\u00ec", "gioved\u00ec", "venerd\u00ec", "sabato"},
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
      "ottobre", "novembre", "dicembre"}},
    {"pt-BR",
     Separators(".", ","),
     "dddd, d 'de' MMMM 'de' yyyy HH:mm:ss",
     {"domingo", "segunda-feira", "ter\u00e7a-feira", "quarta-feira", "quinta-feira", "sexta-feira",
      "s\u00e1bado"},
     {"janeiro", "fevereiro", "mar\u00e7o", "abril", "maio", "junho", "julho", "agosto", "setembro",
      "outubro", "novembro", "dezembro"}},
    {"ru-RU",
     Separators("\u00a0", ","),
     "dddd, d MMMM yyyy '\u0433'. H:mm:ss",
     {"\u0432\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435",
      "\u043f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a",
      "\u0432\u0442\u043e\u0440\u043d\u0438\u043a", "\u0441\u0440\u0435\u0434\u0430",
      "\u0447\u0435\u0442\u0432\u0435\u0440\u0433", "\u043f\u044f\u0442\u043d\u0438\u0446\u0430",
      "\u0441\u0443\u0431\u0431\u043e\u0442\u0430"},
     {"\u044f\u043d\u0432\u0430\u0440\u044f", "\u0444\u0435\u0432\u0440\u0430\u043b\u044f",
      "\u043c\u0430\u0440\u0442\u0430", "\u0430\u043f\u0440\u0435\u043b\u044f", "\u043c\u0430\u044f",
      "\u0438\u044e\u043d\u044f", "\u0438\u044e\u043b\u044f", "\u0430\u0432\u0433\u0443\u0441\u0442\u0430",
      "\u0441\u0435\u043d\u0442\u044f\u0431\u0440\u044f", "\u043e\u043a\u0442\u044f\u0431\u0440\u044f",
      "\u043d\u043e\u044f\u0431\u0440\u044f", "\u0434\u0435\u043a\u0430\u0431\u0440\u044f"}},
    {"tr-TR",
     Separators(".", ","),
     "d MMMM yyyy dddd HH:mm:ss",
     {"Pazar", "Pazartesi", "Sal\u0131", "\u00c7ar\u015famba", "Per\u015fembe", "Cuma", "Cumartesi"},
     {"Ocak", "\u015eubat", "Mart", "Nisan", "May\u0131s", "Haziran", "Temmuz", "A\u011fustos", "Eyl\u00fcl",
      "Ekim", "Kas\u0131m", "Aral\u0131k"}},
    {"id-ID",
     Separators(".", ","),
     "dddd, d MMMM yyyy HH.mm.ss",
     {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"},
     {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober",
      "November", "Desember"}},
    {"vi-VN",
     Separators(".", ","),
     "dddd, d 'th\u00e1ng' M, yyyy HH:mm:ss",
     {"Ch\u1ee7 Nh\u1eadt", "Th\u1ee9 Hai", "Th\u1ee9 Ba", "Th\u1ee9 T\u01b0", "Th\u1ee9 N\u0103m",
      "Th\u1ee9 S\u00e1u", "Th\u1ee9 B\u1ea3y"},
     kNumberedMonths},
    {"ja-JP",
     Separators(",", "."),
     "yyyy'\u5e74'M'\u6708'd'\u65e5' dddd H:mm:ss",
     {"\u65e5\u66dc\u65e5", "\u6708\u66dc\u65e5", "\u706b\u66dc\u65e5", "\u6c34\u66dc\u65e5",
      "\u6728\u66dc\u65e5", "\u91d1\u66dc\u65e5", "\u571f\u66dc\u65e5"},
     kNumberedMonths},
    {"zh-CN",
     Separators(",", "."),
     "yyyy'\u5e74'M'\u6708'd'\u65e5' dddd H:mm:ss",
     {"\u661f\u671f\u65e5", "\u661f\u671f\u4e00", "\u661f\u671f\u4e8c", "\u661f\u671f\u4e09",
      "\u661f\u671f\u56db", "\u661f\u671f\u4e94", "\u661f\u671f\u516d"},
     kNumberedMonths},
    {"ko-KR",
     Separators(",", "."),
     "yyyy'\ub144' M'\uc6d4' d'\uc77c' dddd tt h:mm:ss",
     {"\uc77c\uc694\uc77c", "\uc6d4\uc694\uc77c", "\ud654\uc694\uc77c", "\uc218\uc694\uc77c",
      "\ubaa9\uc694\uc77c", "\uae08\uc694\uc77c", "\ud1a0\uc694\uc77c"},
     kNumberedMonths,
     "\uc624\uc804",
     "\uc624\ud6c4"},
    {"th-TH",
     Separators(",", "."),
     "dddd'\u0e17\u0e35\u0e48' d MMMM yyyy H:mm:ss",
     {"\u0e27\u0e31\u0e19\u0e2d\u0e32\u0e17\u0e34\u0e15\u0e22\u0e4c",
      "\u0e27\u0e31\u0e19\u0e08\u0e31\u0e19\u0e17\u0e23\u0e4c",
      "\u0e27\u0e31\u0e19\u0e2d\u0e31\u0e07\u0e04\u0e32\u0e23", "\u0e27\u0e31\u0e19\u0e1e\u0e38\u0e18",
      "\u0e27\u0e31\u0e19\u0e1e\u0e24\u0e2b\u0e31\u0e2a\u0e1a\u0e14\u0e35",
      "\u0e27\u0e31\u0e19\u0e28\u0e38\u0e01\u0e23\u0e4c", "\u0e27\u0e31\u0e19\u0e40\u0e2a\u0e32\u0e23\u0e4c"},
     {"\u0e21\u0e01\u0e23\u0e32\u0e04\u0e21", "\u0e01\u0e38\u0e21\u0e20\u0e32\u0e1e\u0e31\u0e19\u0e18\u0e4c",
      "\u0e21\u0e35\u0e19\u0e32\u0e04\u0e21", "\u0e40\u0e21\u0e29\u0e32\u0e22\u0e19",
      "\u0e1e\u0e24\u0e29\u0e20\u0e32\u0e04\u0e21", "\u0e21\u0e34\u0e16\u0e38\u0e19\u0e32\u0e22\u0e19",
      "\u0e01\u0e23\u0e01\u0e0e\u0e32\u0e04\u0e21", "\u0e2a\u0e34\u0e07\u0e2b\u0e32\u0e04\u0e21",
      "\u0e01\u0e31\u0e19\u0e22\u0e32\u0e22\u0e19", "\u0e15\u0e38\u0e25\u0e32\u0e04\u0e21",
      "\u0e1e\u0e24\u0e28\u0e08\u0e34\u0e01\u0e32\u0e22\u0e19", "\u0e18\u0e31\u0e19\u0e27\u0e32\u0e04\u0e21"},
     "AM",
     "PM",
     543},
    {"ar-SA",
     Separators("\u066c", "\u066b"),
     "dddd\u060c d MMMM\u060c yyyy h:mm:ss tt",
     {"\u0627\u0644\u0623\u062d\u062f", "\u0627\u0644\u0625\u062b\u0646\u064a\u0646",
      "\u0627\u0644\u062b\u0644\u0627\u062b\u0627\u0621", "\u0627\u0644\u0623\u0631\u0628\u0639\u0627\u0621",
      "\u0627\u0644\u062e\u0645\u064a\u0633", "\u0627\u0644\u062c\u0645\u0639\u0629",
      "\u0627\u0644\u0633\u0628\u062a"},
     {"\u064a\u0646\u0627\u064a\u0631", "\u0641\u0628\u0631\u0627\u064a\u0631", "\u0645\u0627\u0631\u0633",
      "\u0623\u0628\u0631\u064a\u0644", "\u0645\u0627\u064a\u0648", "\u064a\u0648\u0646\u064a\u0648",
      "\u064a\u0648\u0644\u064a\u0648", "\u0623\u063a\u0633\u0637\u0633",
      "\u0633\u0628\u062a\u0645\u0628\u0631", "\u0623\u0643\u062a\u0648\u0628\u0631",
      "\u0646\u0648\u0641\u0645\u0628\u0631", "\u062f\u064a\u0633\u0645\u0628\u0631"},
     "\u0635",
     "\u0645"},
};

// "pt_BR.UTF-8@euro" and "pt-BR" both speak "pt".
std::string_view LanguageOf(std::string_view locale) {
    // With no separator find_first_of gives npos, which min turns into the full length, so "en"
    // stays "en". The result is a view into the argument and must not outlive it.
    return locale.substr(0, std::min(locale.find_first_of("_-.@"), locale.size()));
}

int Count12(int hour) {
    // Hours 0 and 12 both read 12 on a twelve-hour clock; 13 becomes 1 and 23 becomes 11.
    return hour % 12 == 0 ? 12 : hour % 12;
}

}  // namespace

const Culture& FixedCulture() {
    // Relies on en-US standing first in the table; an entry put ahead of it would become the
    // fallback.
    return kCultures[0];
}

// The region plays no part: "pt-PT" gets the pt-BR entry and "en_GB" the en-US one. Letter case
// does count, so "PT" matches nothing and gets the fallback.
const Culture& CultureOf(std::string_view locale) {
    const std::string_view language = LanguageOf(locale);
    for (const Culture& culture : kCultures) {
        if (LanguageOf(culture.name) == language) return culture;
    }
    return FixedCulture();
}

const Culture& CurrentCulture() {
    // Device facts are asked for only while the platform runs; otherwise the fixed culture stands
    // in.
    return Platform::IsRunning() ? CultureOf(Device::Facts().formatsLocale) : FixedCulture();
}

// Works through the pattern in runs of one repeated letter, each letter run standing for one
// field; M is the month and m the minute. With the German culture, "d. MMMM HH:mm" for day 5,
// month 4, 14:07 gives "5. April 14:07". The caller must make dayOfWeek fit the date, since
// nothing here works it out.
std::string FormatDate(std::string_view pattern, int year, int month, int day, int dayOfWeek, int hour,
                       int minute, int second, const Culture& culture) {
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        if (c == '\'') {
            // Quoted text is copied as it is, so 'de' in the Spanish pattern is not read as a day.
            // Without a closing quote the rest of the pattern counts as quoted, and the loop ends
            // after it.
            const size_t end = std::min(pattern.find('\'', at + 1), pattern.size());
            text += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        size_t run = 1;
        while (at + run < pattern.size() && pattern[at + run] == c) ++run;
        // One letter gives the bare number and two or more pad it to two digits: 7 becomes "7" or
        // "07".
        const auto number = [&](int value) { text += ToText(value, run >= 2 ? "D2" : "D"); };
        switch (c) {
            // Four letters or more give the day's name, fewer the day of the month. The void cast
            // makes both arms agree in type, as number returns nothing.
            case 'd': run >= 4 ? void(text += culture.days.at(dayOfWeek)) : number(day); break;
            // Here the name starts at three letters, and it is the full one. Months count from 1
            // but the table from 0, hence the subtraction.
            case 'M': run >= 3 ? void(text += culture.months.at(month - 1)) : number(month); break;
            // Padded to four digits whatever the run's length. The Thai offset of 543 turns 2000
            // into 2543.
            case 'y': text += ToText(year + culture.yearOffset, "D4"); break;
            case 'H': number(hour); break;
            case 'h': number(Count12(hour)); break;
            case 'm': number(minute); break;
            case 's': number(second); break;
            // The marker appears once whatever the run's length; noon counts as pm and midnight as
            // am.
            case 't': text += hour < 12 ? culture.am : culture.pm; break;
            // Punctuation and spaces are copied through, and so are the bytes of a multibyte
            // character such as the Arabic comma, none of which equals a pattern letter.
            default: text.append(run, c);
        }
        at += run;
    }
    return text;
}

}  // namespace qm
