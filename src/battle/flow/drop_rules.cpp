/*
 * Draws a battle's drop rules once, at construction, and then matches enemies to them and hands
 * out each rule's power-ups in order.
 */
#include "battle/flow/drop_rules.h"

#include "engine/base/random.h"

namespace qm {

DropRules::DropRules(const SharedList<DropItems>& stageRules, int loseCount) {
    for (const DropItems& rule : stageRules) {
        // A possibility of 1 makes the left side 100, so the rule is always kept; 0.25 keeps it on
        // draws up to 25.
        if (rule.MatchesAttempts(loseCount) && rule.possibility * 100 >= Random::Int(0, 100)) {
            rules.push_back({rule});
        }
    }
}

int DropRules::RuleFor(int spawnNumber, float healthRatio) const {
    // The first match wins, even when its power-ups are used up, so the stage's order sets the
    // priority.
    for (int i = 0; i < Count(rules); ++i) {
        if (rules[i].items.MatchesEnemy(spawnNumber) && healthRatio <= rules[i].items.ratioHP) return i;
    }
    return kNone;
}

PowerUpType DropRules::TakeNext(int rule) {
    if (rule == kNone) return PowerUpType::None;
    auto& [items, dropped] = rules.at(rule);
    return dropped < items.powerUp.size() ? items.powerUp.at(dropped++) : PowerUpType::None;
}

PowerUpType RandomPowerUp() {
    using enum PowerUpType;
    // Repeats act as weights: HoleItem fills three of the seven places.
    static constexpr std::array kDraws{Health, Shield, Super, Super, HoleItem, HoleItem, HoleItem};
    return Random::Pick(kDraws);
}

}  // namespace qm
