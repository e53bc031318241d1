#pragma once

#include <array>
#include <vector>

#include "data/planes/player_plane.h"
#include "data/planes/price_curve.h"

namespace qm {

// How every plane grows with its level and tier, what that costs, and the skills that tiers can bring.
class PlaneGrowth : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<PlaneLevel> Expand(const PlaneTuning& tuning) const;
    Skill SkillOf(TypeSkill type) const;

private:
    struct Tier {
        float statFactor = 1;
        int bulletCount = 1;
        int evolveCards = 0;  // What it takes to leave this tier.
        int evolveGold = 0;
        Picture icon;
        Color color;

        void Describe(Fields& fields);
    };

    DataEvolveTier StatsAt(const PlaneTuning& tuning, int level, int tier) const;
    PlaneLevel Row(const PlaneTuning& tuning, int level) const;

    // Each level adds this fraction of the first level's stat.
    float attackPerLevel = 0;
    float healthPerLevel = 0;
    float capacityPerLevel = 0;
    PriceCurve price;
    std::array<Tier, kMaxPlaneTier + 1> tiers;
    OrderedMap<TypeSkill, Skill> skills;
};

}  // namespace qm
