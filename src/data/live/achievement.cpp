/*
 * Shows, checks and pays the steps of lifetime goals. A step holds no progress itself: it compares
 * a stored counter with its target, and its claim is a stored flag whose key is the step's own
 * English title. The table of terms therefore serves both the display and the storage. A group
 * looks for its last claimed step, offers the one after it, and derives its state afresh on each
 * call.
 */
#include "data/live/achievement.h"

#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

constexpr char kTitlePrefix[] = "Achievement/achievement title ";
constexpr char kDescriptionPrefix[] = "Achievement/achievement_";

// The endings of a counter's two terms.
struct Terms {
    std::string_view counter;
    std::string_view title;
    std::string_view description;
};

// A counter needs a row with a title before a step can use it, since the title is also the key of
// the claim. An empty description only means that none is shown.
constexpr Terms kTerms[] = {
    {"KilledTotal", "kill enemies", "kill"},
    {"KilledBoss", "kill boss", "kill_boss"},
    {"ClearedMap", "clear map", "clear_map"},
    {"ClearMapBoss", "clear map boss", "clear_mapboss"},
    {"GotGold", "get gold", "get_gold"},
    {"SpentGold", "spend gold", "spend_gold"},
    {"GotEquipment", "get equipment", "get_equipment"},
    {"GotRareEquipment", "get rare equipment", "rare_equipment"},
    {"GotEpicEquipment", "get epic equipment", "epic_equipment"},
    {"GotLegendaryEquipment", "get legendary", "legendary_equipment"},
    {"FusionTimes", "fusion", "fusion_count"},
    {"UpgradeAircraft", "upgrade aircraft", "upgrade_aircraft"},
    {"GotAircraft", "have aircraft", "get_aircraft"},
    {"GotPet", "have pet", "get_pet"},
    {"UpgradePet", "upgrade pet", "upgrade_pet"},
    {"UsedSupportItem", "use support item", "use_support_item"},
    {"PurchaseItem", "purchase item", "purchase_item"},
    {"CollectedStar", "collect stars", ""},
    {"CollectedGold", "collect coins", ""},
    {"MaxUpgrade", "upgrade", ""},
    {"GotLevel", "get level", ""},
};

// A counter without a row gets empty endings, which TextOf turns into an empty text.
Terms TermsOf(std::string_view counter) {
    for (const Terms& terms : kTerms) {
        if (terms.counter == counter) return terms;
    }
    return {};
}

std::string TextOf(const Achievement& step, std::string prefix, std::string_view ending,
                   std::string_view language) {
    if (ending.empty()) return {};
    const std::string term = prefix.append(ending);
    // The step's own title is what sets apart two steps on one counter whose pattern is the same.
    // Should their English texts come out equal, claiming one would claim both.
    const NamedArgs parameters{{Constants::kLocalizeAchiveValue, step.activationValue},
                               {Constants::kLocalizeAchiveTitleValue, step.title}};
    return FormatPattern(language.empty() ? Localize(term) : LocalizeIn(language, term), {}, parameters);
}

}  // namespace

QM_REGISTER(Achievement);
QM_REGISTER(AchievementGroup);

void Achievement::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("Type", Type);
    fields.Add("activationRule", activationRule);
    fields.Require("activationValue", activationValue);
    fields.Require("giftBox", giftBox);
}

int Achievement::value() const {
    return PlayerPrefsManager::GetIntValue(Type);
}

std::string Achievement::GetTitleAchievement(std::string_view language) const {
    return TextOf(*this, kTitlePrefix, TermsOf(Type).title, language);
}

std::string Achievement::description() const {
    return TextOf(*this, kDescriptionPrefix, TermsOf(Type).description, {});
}

bool Achievement::rewarded() const {
    // The language is fixed so that a claim is still found after the player switches to another
    // one.
    return PlayerPrefsManager::GetBoolValue(GetTitleAchievement("English"));
}

void Achievement::SetRewarded(bool rewarded) {
    PlayerPrefsManager::SetBoolValue(GetTitleAchievement("English"), rewarded);
}

bool Achievement::CanReward() const {
    return !rewarded() && Meets(value(), activationRule, activationValue);
}

// Does not ask CanReward; that check is left to the caller.
void Achievement::Reward() {
    // Marked before the gifts are applied, so that a gift that raises cannot leave the step open
    // to be paid a second time.
    SetRewarded(true);
    for (const Ref<Giftable> gift : giftBox) gift->Apply();
}

void AchievementGroup::Describe(Fields& fields) {
    fields.Require("achievements", achievements);
}

int AchievementGroup::state() const {
    // Searches from the end, so a gap counts as passed: with steps 0 and 2 claimed the answer is
    // 2, and step 1 is not offered again.
    int step = Count(achievements) - 1;
    while (step >= 0 && !achievements[step]->rewarded()) --step;
    return step;
}

Ref<Achievement> AchievementGroup::currentAchievement() const {
    // Of three steps with the first two claimed, state is 1 and this gives index 2. With all
    // claimed, min(3, 2) stays on index 2. The group must have a step, or `at` raises.
    return achievements.at(std::min(state() + 1, Count(achievements) - 1));
}

bool AchievementGroup::isDone() const {
    // An empty group counts as done, as -1 >= -1, so weight returns before it asks for a current
    // step.
    return state() >= Count(achievements) - 1;
}

int AchievementGroup::weight() const {
    if (isDone()) return kWeightClaimed;
    return currentAchievement()->CanReward() ? kWeightClaimable : 0;
}

void AchievementGroup::Reward() {
    currentAchievement()->Reward();
}

}  // namespace qm
