/*
 * Turns a locale string into a language code and an English language name: FromLocale trims and
 * normalises the text, then NameOf picks the name from the language and, for Chinese, the region.
 */
#include <algorithm>
#include <utility>

#include "platform/device.h"

namespace qm {
namespace {

// Chinese is absent because its name depends on the region, which NameOf settles before it
// searches here.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},     {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

std::string_view NameOf(std::string_view language, std::string_view region) {
    if (language == "zh") {
        return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional"
                                                                  : "ChineseSimplified";
    }
    for (const auto& [code, name] : kNames) {
        if (code == language) return name;
    }
    return "Unknown";
}

}  // namespace

SystemLanguage SystemLanguage::FromLocale(std::string_view locale) {
    // Drops the encoding, the modifier and, from a list of preferences, all but the first.
    std::string code(locale.substr(0, locale.find_first_of(".@:")));
    // The encoding is already cut, so "C.UTF-8" arrives here as "C" and becomes English too.
    if (code.empty() || code == "C" || code == "POSIX") code = "en";
    // One separator lets "pt_BR" and "pt-BR" split alike below.
    std::replace(code.begin(), code.end(), '_', '-');
    const size_t dash = code.find('-');
    const std::string region = dash == std::string::npos ? "" : code.substr(dash + 1);
    // The code keeps its region but the lookup drops it: "pt_BR.UTF-8" gives "pt-BR" and
    // "Portuguese". Without a dash, the npos length passes the whole code.
    return {code, std::string(NameOf(code.substr(0, dash), region))};
}

}  // namespace qm
