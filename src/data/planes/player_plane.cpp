/*
 * Reads a plane's content and, once the asset is enabled, derives its level rows and skills from
 * the growth asset it refers to. TierOfLevel supplies the tier for each of those rows.
 */
#include "data/planes/player_plane.h"

#include "data/planes/plane_growth.h"

namespace qm {

QM_REGISTER(PlayerPlane);

int TierOfLevel(int level) {
    // A cap is the first level of the next tier: with caps of 10 and 20, level 9 is in tier 0 and
    // level 10 in tier 1. The bound on tier stops the walk, so a level past the last cap still
    // gets kMaxPlaneTier.
    int tier = 0;
    while (tier < kMaxPlaneTier && level >= kTierLevelCaps[tier]) ++tier;
    return tier;
}

void Skill::Describe(Fields& fields) {
    fields.Add("skillTier", skillTier);
    fields.Add("valueSkill", valueSkill);
    fields.Require("nameSkill", nameSkill);
    fields.Require("descriptionSkill", descriptionSkill);
    fields.Add("IconSkill", IconSkill);
}

void UnLockType::Read(const Source& source) {
    // The content gives only a price; the leading true is set because an entry was read at all.
    const auto price = source.As<GameCurrency>();
    *this = {true, price.type, price.value};
}

void UnLockPlane::Describe(Fields& fields) {
    fields.Add("unlockEvent", unlockEvent);
    fields.Require("unlockCard", unlockCard);
    fields.Add("unlockGem", unlockGem);
    fields.Add("tierUnlock", tierUnlock);
}

void UnLockPlane::SetTypeUnlock(UnLockType byEvent, UnLockType byCard, UnLockType byGem) {
    unlockEvent = byEvent;
    unlockCard = byCard;
    unlockGem = byGem;
}

void PlaneTuning::Describe(Fields& fields) {
    fields.Require("attack", attack);
    fields.Require("health", health);
    fields.Require("capacity", capacity);
    fields.Add("attackSpeed", attackSpeed);
    fields.Add("priceFactor", priceFactor);
    fields.Require("skills", skills);
}

void PlayerPlane::Describe(Fields& fields) {
    fields.Add("planePrefab", planePrefab);
    fields.Add("thumbArray", thumbArray);
    fields.Add("pilot", pilot);
    fields.Add("planeActiveLevel", planeActiveLevel);
    fields.Require("growth", growth);
    fields.Require("tuning", tuning);
    fields.Require("unlockPlane", unlockPlane);
}

void PlayerPlane::OnEnable() {
    // Without a growth asset there is nothing to expand from, so levels and skillArray stay as
    // they are.
    if (!growth) return;
    levels = growth->Expand(tuning);
    for (const TypeSkill type : tuning.skills) skillArray.push_back(growth->SkillOf(type));
}

}  // namespace qm
