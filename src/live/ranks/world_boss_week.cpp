/*
 * Decides whether the world boss's week is running and keeps the player's final rank in the saved
 * data, from the first finished board that shows it until the claim.
 */
#include "live/ranks/world_boss_week.h"

#include <algorithm>

#include "data/player_prefs_manager.h"

namespace qm::WorldBossWeek {
namespace {

using namespace PlayerPrefsManager;

constexpr IntKey kOwedRank{"world_boss_owed_rank"};

bool IsOver() {
    // The seconds left are negative both after a week and without one; the stored end tells the
    // two apart.
    return timeEndWorldBoss() != TimeKey::kNever && !IsRunning();
}

}  // namespace

bool IsRunning() {
    return LeaderboardManager::SecondsLeftWorldBoss() > 0;
}

const TopPlayer* OwnEntry(const LeaderboardManager::Board& board) {
    if (!board) return nullptr;
    // The result points into the board, so it must not outlive it.
    const auto own = std::ranges::find_if(*board, &TopPlayer::isCurrentPlayer);
    return own != board->end() ? &*own : nullptr;
}

void NoteBoard(const LeaderboardManager::Board& board) {
    const TopPlayer* own = OwnEntry(board);
    if (own && own->score > 0 && own->winCount > 0 && IsOver() && !takeRewardWorldBoss())
        kOwedRank.Set(own->rank);
}

std::optional<int> OwedRank() {
    return kOwedRank() > 0 ? std::optional(kOwedRank()) : std::nullopt;
}

void MarkClaimed() {
    kOwedRank.Set(0);
    // After the week this stops NoteBoard from storing the rank again. If a new week already runs,
    // the mark stays off, so that its reward can be noted later.
    takeRewardWorldBoss.Set(!IsRunning());
}

}  // namespace qm::WorldBossWeek
