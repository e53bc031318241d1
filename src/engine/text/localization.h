#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/signal.h"

// Player-visible texts by term. A language's terms are the files content/text/<code>/*.json, each an object
// of term to text. A term that a language lacks reads in English; one that English lacks too is counted as an
// error and reads as the term itself.
namespace qm {

struct Language {
    std::string_view name;  // "English"
    std::string_view code;  // "en"
    bool rightToLeft = false;
};

namespace Localization {

std::span<const Language> Languages();
const Language& CurrentLanguage();
bool IsRightToLeft();

// Takes a name ("German"), a code ("de") or a locale ("de_AT.UTF-8"); null for one the game does not speak.
const Language* FindLanguage(std::string_view nameOrLocale);
// An unknown language selects English.
void SetLanguage(std::string_view nameOrLocale);
Signal<>& LanguageChanged();

bool HasTerm(std::string_view term);

using Terms = std::map<std::string, std::string, std::less<>>;
// Every term in a folder. A term that two files define is a content error.
Terms ReadTerms(const std::filesystem::path& folder);

}  // namespace Localization

std::string Localize(std::string_view term);

// Localize("item_damage", 0.2f) with the text "Damage +{0:P0}" is "Damage +20%".
template <class... Args>
requires(sizeof...(Args) > 0 && (std::constructible_from<FormatArg, Args> && ...)) std::string
    Localize(std::string_view term, const Args&... args) {
    return Format(Localize(term), args...);
}

// Localize("stage_locked_star", {{"STAR", 3}}) with the text "Earn {STAR} more stars".
std::string Localize(std::string_view term, const NamedArgs& parameters);

// LocalizeIn("English", term): for names that are stored or reported, whatever the player reads.
std::string LocalizeIn(std::string_view language, std::string_view term);

// For texts that may or may not be terms: empty, and no error, when there is no such term.
std::optional<std::string> TryLocalize(std::string_view term);

}  // namespace qm
