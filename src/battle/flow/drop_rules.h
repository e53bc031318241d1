#pragma once

#include <vector>

#include "data/stage/stage_data.h"

namespace qm {

// The scripted drops that take part in one battle, and how far each has got through its power-ups.
class DropRules {
public:
    static constexpr int kNone = -1;

    DropRules() = default;
    // Keeps the rules meant for a player who has lost that often, each with its chance.
    DropRules(const SharedList<DropItems>& stageRules, int loseCount);

    // The first rule that binds the battle's nth enemy while the player has that share of health.
    int RuleFor(int spawnNumber, float healthRatio) const;
    // None when there is no such rule, or its list is used up.
    PowerUpType TakeNext(int rule);

private:
    struct Rule {
        DropItems items;
        size_t dropped = 0;
    };

    std::vector<Rule> rules;
};

// What an enemy that carries "Random" drops.
PowerUpType RandomPowerUp();

}  // namespace qm
