/*
 * Builds the full level table of a plane from the plane's own tuning and the growth values that
 * planes share. Expand asks Row for each level, and Row finds the tier and calls StatsAt twice,
 * for the current tier and for the next. Levels count from 0 throughout. Each row is worked out
 * from the first level's stats, not from the row before, so rounding does not build up.
 */
#include "data/planes/plane_growth.h"

namespace qm {

QM_REGISTER(PlaneGrowth);

void PlaneGrowth::Tier::Describe(Fields& fields) {
    fields.Require("statFactor", statFactor);
    fields.Require("bulletCount", bulletCount);
    fields.Add("evolveCards", evolveCards);
    fields.Add("evolveGold", evolveGold);
    fields.Require("icon", icon);
    fields.Require("color", color);
}

void PlaneGrowth::Describe(Fields& fields) {
    fields.Require("attackPerLevel", attackPerLevel);
    fields.Require("healthPerLevel", healthPerLevel);
    fields.Require("capacityPerLevel", capacityPerLevel);
    fields.Require("price", price);
    fields.Require("tiers", tiers);
    fields.Require("skills", skills);
}

Skill PlaneGrowth::SkillOf(TypeSkill type) const {
    Skill skill = skills.at(type);
    // Skill::Describe does not read typeSkill, so the copy takes it from the key it was found
    // under.
    skill.typeSkill = type;
    return skill;
}

std::vector<PlaneLevel> PlaneGrowth::Expand(const PlaneTuning& tuning) const {
    std::vector<PlaneLevel> rows;
    rows.reserve(kTierLevelCaps.back());
    for (int level = 0; level < kTierLevelCaps.back(); ++level) rows.push_back(Row(tuning, level));
    return rows;
}

DataEvolveTier PlaneGrowth::StatsAt(const PlaneTuning& tuning, int level, int tier) const {
    // A first stat of 100 growing by 0.1 per level gives 100 * 1.5 * 1.2 = 180 at level 5 with a
    // statFactor of 1.2.
    const auto grown = [&](int first, float perLevel) {
        return RoundToInt(static_cast<float>(first) * (1 + perLevel * static_cast<float>(level)) *
                          tiers[tier].statFactor);
    };
    return {.attackPoint = grown(tuning.attack, attackPerLevel),
            .healthPoint = grown(tuning.health, healthPerLevel),
            .capacityPoint = grown(tuning.capacity, capacityPerLevel),
            .price = price.At(level, tuning.priceFactor),
            .iconTier = tiers[tier].icon,
            .colorTier = tiers[tier].color,
            .indexSkill = tier};
}

PlaneLevel PlaneGrowth::Row(const PlaneTuning& tuning, int level) const {
    const int tier = TierOfLevel(level);
    const DataEvolveTier stats = StatsAt(tuning, level, tier);
    // mustEvolve marks the last row before a cap: with a first cap of 10, row 9 is in tier 0 and
    // level 10 in tier 1. Rows of the top tier never set it, and the std::min below keeps their
    // dataEvolve inside the tiers array by using the top tier again.
    return {.mustEvolve = TierOfLevel(level + 1) > tier,
            .cardEvolve = {GameCurrencyType::Card, tiers[tier].evolveCards},
            .priceEvolve = RoundedGold(static_cast<float>(tiers[tier].evolveGold) * tuning.priceFactor),
            .price = stats.price,
            .attackPoint = stats.attackPoint,
            .healthPoint = stats.healthPoint,
            .capacityPoint = stats.capacityPoint,
            .attackSpeed = tuning.attackSpeed,
            .bulletCount = tiers[tier].bulletCount,
            .iconTier = stats.iconTier,
            .colorTier = stats.colorTier,
            .indexSkill = tier,
            .dataEvolve = StatsAt(tuning, level, std::min(tier + 1, kMaxPlaneTier))};
}

}  // namespace qm
