// The world boss's week, and the reward that it owes. A finished board goes away some hours after it was
// first fetched, so the rank that it shows is stored until its reward has been claimed.
#pragma once

#include "live/ranks/leaderboard_manager.h"

namespace qm::WorldBossWeek {

bool IsRunning();
// Null for a player who is not on the board.
const TopPlayer* OwnEntry(const LeaderboardManager::Board& board);
// To be called with every world-boss board that is fetched.
void NoteBoard(const LeaderboardManager::Board& board);
std::optional<int> OwedRank();
void MarkClaimed();

}  // namespace qm::WorldBossWeek
