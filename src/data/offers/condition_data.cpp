/*
 * Loads the rules for offers and keeps them up to date. The Describe methods tie each member to
 * its name in the text, and the same description reads a cached or a downloaded copy. When the
 * asset is enabled, a usable cached copy is laid over the built-in rules and the resulting offers
 * are indexed by name. A download is first tried on a scratch object, then written to the cache,
 * and only then applied. The index is shared by the whole run, while the list belongs to the
 * asset.
 */
#include "data/offers/condition_data.h"

#include "core/util/cache_file.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace qm {
namespace {

// Reads straight into `rules`, so a text that fails part way could leave them half changed. Live
// rules are therefore given only texts that have passed Fits.
void Overlay(ConditionData& rules, std::string_view jsonData) {
    detail::ReadText(jsonData, {.origin = "offer conditions", .lenient = true},
                     [&](const Source& source) { source.Into(rules); });
}

// Only the game's own rules are kept in the data folder.
CacheFile CacheOf(const ConditionData& rules, int key) {
    // The name only has to contain this text, so an asset with a longer name around it counts as
    // the game's own too.
    const bool isTheGames = rules.name.find("InGameSuggestion") != std::string::npos;
    return {isTheGames ? Constants::dataGameConditionsDirectory : "", key};
}

// Run state is looked up by type, so a struct of its own keeps this index apart from other state.
struct IndexState {
    SuggestIndex offers;
};

// Parses the whole text into a throwaway object, so a failure touches nothing in use. Only an
// Error means that the text does not fit; other exceptions pass through to the caller.
bool Fits(std::string_view jsonData) {
    try {
        ConditionData scratch;
        Overlay(scratch, jsonData);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

QM_REGISTER(ConditionData);

// The strings here and below are the names used in the text. A member may be renamed freely, but a
// changed string no longer matches the rules already cached or published.
void UnitRange::Describe(Fields& fields) {
    fields.Add("lower", lower);
    fields.Add("upper", upper);
}

void UnitRangeCheck::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("lower", lower);
    fields.Add("upper", upper);
}

void StatePassed::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("stage", stage);
    fields.Add("difficult", difficult);
}

void StatePassedRange::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("stageRange", stageRange);
    fields.Add("difficult", difficult);
}

void StateFailed::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("stage", stage);
    fields.Add("difficult", difficult);
    fields.Add("countRange", countRange);
}

void Aeroplane::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("level", level);
    fields.Add("owned", owned);
}

void Iaps::Describe(Fields& fields) {
    fields.Add("sku", sku);
    fields.Add("quantity", quantity);
}

void Iapsmanager::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("iaps", iaps);
}

void NumberSuggestInday::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("numberMaxsuggest", numberMaxsuggest);
}

void IntervalSuggestMinutes::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("intervalMinutes", intervalMinutes);
}

void LevelRepeatSuggest::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("levelrepeat", levelrepeat);
}

// The strings mix several styles, such as `passed_stage`, `winCountRange` and `onePaidiap`. They
// are what the text is matched against, so they are not to be tidied.
void Condition::Describe(Fields& fields) {
    fields.Add("passed_stage", passed_stage);
    fields.Add("passed_stage_range", passed_stage_range);
    fields.Add("failed_stage", failed_stage);
    fields.Add("winCountRange", winCountRange);
    fields.Add("winStreakRange", winStreakRange);
    fields.Add("loseCountRange", loseCountRange);
    fields.Add("loseStreakRange", loseStreakRange);
    fields.Add("gemRange", gemRange);
    fields.Add("goldRange", goldRange);
    fields.Add("ships", ships);
    fields.Add("pets", pets);
    fields.Add("equipments", equipments);
    fields.Add("allsPaidIap", allsPaidIap);
    fields.Add("onePaidiap", onePaidiap);
    fields.Add("numbersuggestInday", numbersuggestInday);
    fields.Add("intervalSuggest", intervalSuggest);
    fields.Add("militaryRankRange", militaryRankRange);
    fields.Add("levelRepeatSuggest", levelRepeatSuggest);
}

void IapSolution::Describe(Fields& fields) {
    fields.Add("sku", sku);
    fields.Add("discountPercent", discountPercent);
}

void Solution::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("iap", iap);
}

// The name identifies the offer in the index and in the stored count of its shows in a day. Two
// offers with one name would share both.
void Suggest::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("condition", condition);
    fields.Add("solution", solution);
}

void NumberAllSuggestInday::Describe(Fields& fields) {
    fields.Add("isCheck", isCheck);
    fields.Add("numberMaxsuggest", numberMaxsuggest);
    fields.Add("listsuggestCheck", listsuggestCheck);
}

void ConditionData::Describe(Fields& fields) {
    fields.Add("commonIntervalMinutes", commonIntervalMinutes);
    fields.Add("suggestPopupDelay", suggestPopupDelay);
    fields.Add("numberAllsuggestInday", numberAllsuggestInday);
    fields.Add("listSuggest", listSuggest);
}

// A damaged cache leaves the built-in rules in force, rather than no offers at all.
void ConditionData::OnEnable() {
    const std::optional<std::string> cached = CacheOf(*this, key).Read();
    // Without a cache neither branch runs and the built-in rules stand, with no warning, since
    // that is an ordinary state.
    if (cached && Fits(*cached)) {
        Overlay(*this, *cached);
    } else if (cached) {
        Log::Warning("the cached offer conditions do not parse; the built-in ones apply");
    }
    // Comes after the overlay so that cached offers are the ones indexed. An offer whose name is
    // already there, from this asset or another, replaces the earlier one.
    for (const Suggest& offer : listSuggest) Index()[offer.name] = offer;
}

bool ConditionData::SaveContent(std::string_view jsonData) {
    // Refused before the write, so a bad download cannot replace a good cached copy.
    if (!Fits(jsonData)) {
        Log::Warning("the downloaded offer conditions do not parse; they are not kept");
        return false;
    }
    // Written before it is applied: when the write fails, the rules in use stay as they were, and
    // a result of false means that nothing of the download took effect.
    if (!CacheOf(*this, key).Write(jsonData)) return false;
    Overlay(*this, jsonData);
    return true;
}

std::string ConditionData::EncryptDecrypt(std::string_view textToEncrypt) const {
    // Uses the same cache file and key as OnEnable and SaveContent, so the result agrees with what
    // they read and write.
    return CacheOf(*this, key).EncryptDecrypt(textToEncrypt);
}

SuggestIndex& ConditionData::Index() {
    // One index serves all the assets of this class, so an offer is found by name whichever of
    // them brought it.
    return RunState<IndexState>().offers;
}

void ConditionData::ResetShowsToday() const {
    // Both passes are needed. The index can hold offers of other assets, or ones that a download
    // has since dropped from this list, while the list can hold downloaded offers that were not
    // indexed. A name found in both is set to 0 twice, which does no harm.
    for (const auto& [name, offer] : Index()) PlayerPrefsManager::SetNumberSuggestInDay(name, 0);
    for (const Suggest& offer : listSuggest) PlayerPrefsManager::SetNumberSuggestInDay(offer.name, 0);
}

}  // namespace qm
