// The rules of the ladder of gifts for the day's time in the game.
#pragma once

#include <optional>

namespace qm::OnlineLadder {

// Reached today and not yet collected.
bool CanCollect(int rung);
// Whether any reached rung waits to be collected.
bool HasUncollected();
// Credits the rung and marks it collected. A rung still waiting or already collected pays nothing, and false
// is returned.
bool Collect(int rung);
// Seconds of play still needed for the rung; none for a rung that has been reached.
std::optional<double> SecondsUntil(int rung);
// The first rung not yet reached, or none once the day's ladder is climbed.
std::optional<int> NextRung();

}  // namespace qm::OnlineLadder
