#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace qm {

class Giftable;

// One line of what a pack holds, in the player's language and in capitals, as the pack cards and the offers
// show it: "10,000 GOLD", "RARE BOX ×2", "+20 MAX ENERGY". Nothing for a gift that a line cannot name, whose
// card then keeps the line that its content wrote.
std::optional<std::string> RewardLine(const Ref<Giftable>& gift);

// A share that a pack pays on each day of its term: "15 DIAMONDS A DAY".
std::string DailyRewardLine(std::string_view line);

}  // namespace qm
