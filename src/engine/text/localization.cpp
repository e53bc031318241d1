/*
 * Looks up texts by term in the current language, then in English, and reads each language's files
 * the first time it is asked for. The lookups share one catalogue per run, which holds the current
 * language, the terms read so far and the signal for a change. Languages are entries of a fixed
 * table and are told apart by address. Localize and LocalizeIn report a term that is found
 * nowhere, while HasTerm and TryLocalize stay silent.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/source.h"
#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/engine.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr Language kLanguages[] = {
    {"English", "en"},    {"Vietnamese", "vi"}, {"Arabic", "ar", true}, {"Chinese", "zh"},  {"French", "fr"},
    {"German", "de"},     {"Indonesian", "id"}, {"Italian", "it"},      {"Japanese", "ja"}, {"Korean", "ko"},
    {"Portuguese", "pt"}, {"Russian", "ru"},    {"Spanish", "es"},      {"Thai", "th"},     {"Turkish", "tr"},
};
// The fallback is taken by position, so English has to stay first in the table.
constexpr const Language& kEnglish = kLanguages[0];

struct Catalogue {
    const Language* current = &kEnglish;
    std::map<const Language*, Localization::Terms> loaded;
    Signal<> languageChanged;
};

const std::string* FindIn(const Language& language, std::string_view term) {
    auto& loaded = RunState<Catalogue>().loaded;
    // A language without files is stored as an empty set, so its folder is not searched again at
    // each lookup.
    if (!loaded.contains(&language))
        loaded[&language] = Localization::ReadTerms(Engine::ContentDir() / "text" / language.code);
    const Localization::Terms& terms = loaded[&language];
    const auto found = terms.find(term);
    return found == terms.end() ? nullptr : &found->second;
}

const std::string* FindText(const Language& language, std::string_view term) {
    const std::string* text = FindIn(language, term);
    return text ? text : FindIn(kEnglish, term);
}

std::string TextOf(const Language& language, std::string_view term) {
    if (const std::string* text = FindText(language, term)) return *text;
    Errors::Report("localization", Format("there is no term \"{0}\"", term));
    return std::string(term);
}

const Language& LanguageOrEnglish(std::string_view nameOrLocale) {
    const Language* language = Localization::FindLanguage(nameOrLocale);
    return language ? *language : kEnglish;
}

}  // namespace

namespace Localization {

std::span<const Language> Languages() {
    return kLanguages;
}

const Language& CurrentLanguage() {
    return *RunState<Catalogue>().current;
}

bool IsRightToLeft() {
    return CurrentLanguage().rightToLeft;
}

const Language* FindLanguage(std::string_view nameOrLocale) {
    // "de_AT.UTF-8" is cut to "de"; without a separator the whole text is kept.
    const std::string_view code = nameOrLocale.substr(0, nameOrLocale.find_first_of("_-.@"));
    for (const Language& language : kLanguages) {
        // Codes match in either case, but a name must begin the uncut text exactly: "German
        // (Austria)" is found, "german" is not.
        if (EqualsIgnoreCase(code, language.code) || nameOrLocale.starts_with(language.name))
            return &language;
    }
    return nullptr;
}

void SetLanguage(std::string_view nameOrLocale) {
    const Language* language = &LanguageOrEnglish(nameOrLocale);
    // Comes before the signal, so that listeners that rebuild their texts already get the right
    // capitals.
    UseTurkishCapitals(language->code == "tr");
    if (std::exchange(RunState<Catalogue>().current, language) != language) {
        LanguageChanged().EmitGuarded("language change");
    }
}

Signal<>& LanguageChanged() {
    return RunState<Catalogue>().languageChanged;
}

// True as well for a term that only English has.
bool HasTerm(std::string_view term) {
    return FindText(CurrentLanguage(), term) != nullptr;
}

Terms ReadTerms(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code absent;
    // With an error code passed in, a missing folder gives an empty loop instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, absent)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directories list files in no fixed order; sorting makes the same file count as the second
    // definition on every machine.
    std::sort(files.begin(), files.end());

    Terms terms;
    for (const fs::path& file : files) {
        const Json document = ReadContentFile(file);
        Source(document, {.origin = file.native()})
            .ForEachMember([&](const std::string& term, const Source& text) {
                if (!terms.emplace(term, text.Text()).second)
                    text.Reject("another file defines this term too");
            });
    }
    return terms;
}

}  // namespace Localization

std::string Localize(std::string_view term) {
    return TextOf(Localization::CurrentLanguage(), term);
}

std::string Localize(std::string_view term, const NamedArgs& parameters) {
    // A missing term comes back as itself and then serves as the pattern.
    return FormatPattern(Localize(term), {}, parameters);
}

std::string LocalizeIn(std::string_view language, std::string_view term) {
    return TextOf(LanguageOrEnglish(language), term);
}

std::optional<std::string> TryLocalize(std::string_view term) {
    const std::string* text = FindText(Localization::CurrentLanguage(), term);
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace qm
