#pragma once

#include "data/enums.h"

namespace qm {

// Whether a counter meets its target. The rule `none` is never met.
constexpr bool Meets(int value, ActivationRule rule, int target) {
    switch (rule) {
        case ActivationRule::Greater: return value > target;
        case ActivationRule::GreaterOrEqual: return value >= target;
        case ActivationRule::Less: return value < target;
        case ActivationRule::LessOrEqual: return value <= target;
        case ActivationRule::Equal: return value == target;
        case ActivationRule::none: break;
    }
    return false;
}

// How quests and achievements sort in their lists; a badge shows for the claimable ones.
inline constexpr int kWeightClaimable = 100;
inline constexpr int kWeightClaimed = -100;

}  // namespace qm
