/*
 * Sends scores to the backend, turns fetched boards into rows for display, and keeps the saved end
 * of the world boss week current. Requests go through GameServices and answer later by callback.
 * Authenticate refreshes the week's end, sends the campaign total again if it differs from the
 * last accepted one, and sets the current user. Campaign and military boards share one ID and
 * differ by a class filter, while the world boss board has its own.
 */
#include "live/ranks/leaderboard_manager.h"

#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "engine/base/strings.h"
#include "live/ranks/world_boss_week.h"
#include "platform/device.h"
#include "services/backend/game_services.h"
#include "services/backend/network_sync.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr double kVeteranScore = 100'000'000;
constexpr int kVeteranWins = 20;
constexpr double kHighestScore = 1'000'000'000;

// A score of 250,000,000 needs at least 20 wins, 99,999,999 passes with none, and anything above
// 1,000,000,000 fails whatever the wins.
bool IsPlausible(double score, int wins) {
    return score <= kHighestScore && (score < kVeteranScore || wins >= kVeteranWins);
}

int OwnClass() {
    return DataManager::Instance().starRankData.CurrentStarRank();
}

LeaderboardManager::Board ToBoard(const std::optional<LeaderboardResponse>& response) {
    // A failed request stays nullopt, while a board without entries becomes an empty vector, so
    // callers can tell them apart.
    if (!response) return std::nullopt;
    std::vector<TopPlayer> rows;
    for (const LeaderboardItem& item : response->items) {
        rows.push_back({.name = item.name,
                        .score = static_cast<double>(item.score),
                        .rank = item.rank,
                        .winCount = item.MetadataInt("winCount"),
                        .isCurrentPlayer = item.playerId == VexmoorPlayerPrefs::PlayerId(),
                        .currentPlane = item.MetadataInt("planeIndex"),
                        .militaryRank = item.clazz.value_or(TopPlayer::kNoClass),
                        .nationality = item.countryCode});
    }
    return rows;
}

}  // namespace

QM_REGISTER(LeaderboardManager);

// The plane is read from the saved selection, so the fallback Extra in ConvertExtraStringToObj
// carries the player's current plane too.
Extra::Extra(int winCount) : winCount(winCount), planeIndex(Saved::selectedAirplane()) {}

void Extra::Describe(Fields& fields) {
    fields.Add("winCount", winCount);
    fields.Add("planeIndex", planeIndex);
}

void LeaderboardManager::Authenticate(Callback<bool> completion) {
    LoadRemainSeconsWorldBoss();
    const double total = Saved::PlayerTotalScore();
    if (total != Saved::ScoreReported()) ReportScoreNewVersion(LeaderboardType::Campaign, total);
    currentUser = {VexmoorPlayerPrefs::PlayerId(), VexmoorPlayerPrefs::PlayerName().value_or("")};
    // Reports true at once, without waiting for the answers to the requests above.
    completion(true);
}

void LeaderboardManager::ReportScoreNewVersion(LeaderboardType type, double score) {
    const int wins = GetPlayerWinCount(type);
    // An implausible score is dropped silently, and ScoreReported keeps its value.
    if (!IsPlausible(score, wins)) return;
    const int points = ToInt(score);
    const LeaderboardScore entry{GetLeaderBoardID(type), points, OwnClass(), ToJsonText(Extra(wins))};
    // World boss scores use AddScore with an empty callback, so they never touch ScoreReported.
    if (type == LeaderboardType::WorldBoss) return GameServices::Instance()->AddScore(entry, {});

    // Saved on acceptance only. Marking the score earlier would make Authenticate skip the resend
    // after a failure.
    const auto remember = [this, points](bool accepted) {
        if (!accepted) return;
        loaded = true;
        Saved::ScoreReported.Set(points);
    };
    GameServices::Instance()->UpdateScore(entry, {this, remember});
}

void LeaderboardManager::LoadScoreNewVersion(LeaderboardType type, OnBoard completionBlock) {
    LeaderboardQuery query{.leaderboardId = GetLeaderBoardID(type)};
    if (type == LeaderboardType::WorldBoss) query.scope = LeaderboardTypes::Periodically;
    if (type == LeaderboardType::Military) query.clazz = OwnClass();
    Fetch(query, std::move(completionBlock));
}

void LeaderboardManager::LoadFriends(OnBoard completionBlock) {
    Fetch({.leaderboardId = NETWORK_CAMPAIGN_LEADERBOARD_ID, .view = LeaderboardView::Friend},
          std::move(completionBlock));
}

void LeaderboardManager::Fetch(LeaderboardQuery query, OnBoard completionBlock) {
    // Set here so that friends and score boards ask for the same window of rows.
    query.limit = kListedRows + 1;
    query.aboveCount = 1;
    const bool isWeekly = query.leaderboardId == NETWORK_WORLD_BOSS_LEADERBOARD_ID;
    const auto answer = [completionBlock, isWeekly](const std::optional<LeaderboardResponse>& response) {
        const Board board = ToBoard(response);
        // Comes before the caller's callback, which can then rely on the week's state. A failed
        // fetch is passed on too, as nullopt.
        if (isWeekly) WorldBossWeek::NoteBoard(board);
        completionBlock(board);
    };
    GameServices::Instance()->FetchLeaderboard(query, {this, answer});
}

void LeaderboardManager::LoadRemainSeconsWorldBoss() {
    // Cleared until an answer brings a time, so a failed request leaves it false.
    Saved::updateTimeWorldBoss.Set(false);
    const auto store = [](const std::optional<PeriodicallyLeaderboardInfo>& info) {
        if (!info) return;
        // A board that nobody was on turns at once, so the week's end would otherwise pass unnoticed.
        const bool hasEnded = Saved::timeEndWorldBoss() != TimeKey::kNever && SecondsLeftWorldBoss() <= 0;
        // Must run before the saved end is overwritten below. An empty remainSeconds compares as
        // less than 0, so it starts no reset.
        if (hasEnded && info->remainSeconds > 0) NetworkSync::Instance()->ResetWorldBossEachWeek();
        if (!info->remainSeconds) return Saved::timeEndWorldBoss.Set(TimeKey::kNever);
        const double seconds = *info->remainSeconds;
        // Turns a duration into a point in time: 3600 seconds left store the current time plus
        // 3,600,000 milliseconds.
        Saved::timeEndWorldBoss.Set(GameClock::UtcNow() + seconds * kMillisPerSecond);
        Saved::updateTimeWorldBoss.Set(true);
        // Only a week with time left clears the flag; at 0 seconds it keeps its value.
        if (seconds > 0) Saved::takeRewardWorldBoss.Set(false);
    };
    GameServices::Instance()->GetPeriodicallyLeaderboadInfo(NETWORK_WORLD_BOSS_LEADERBOARD_ID, {this, store});
}

// Offline, the callback runs before this returns. A rename that the server refuses gives false
// with an empty text, so the message marks a missing connection.
void LeaderboardManager::UpdateNamePlayerToServer(bool isFree, OnRenamed callback, std::string newName) {
    if (!Device::IsReachable()) return callback(false, isFree, "Internet is not available");
    const auto answer = [callback, isFree](bool renamed) { callback(renamed, isFree, ""); };
    GameServices::Instance()->RenamePlayer(std::move(newName), {this, answer});
}

double LeaderboardManager::SecondsLeftWorldBoss() {
    // Zero or less means that the saved end has passed, which is how the weekly check reads it.
    return DeltaSecond(Saved::timeEndWorldBoss(), GameClock::UtcNow());
}

int LeaderboardManager::GetPlayerWinCount(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::Campaign:
        case LeaderboardType::Military: return Saved::campaignWinCount();
        case LeaderboardType::WorldBoss: return Saved::WorldBossWinCount();
        default: return 0;
    }
}

int LeaderboardManager::GetLeaderBoardID(LeaderboardType type) {
    return type == LeaderboardType::WorldBoss ? NETWORK_WORLD_BOSS_LEADERBOARD_ID
                                              : NETWORK_CAMPAIGN_LEADERBOARD_ID;
}

double LeaderboardManager::CurrentUserScore(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::Campaign:
        case LeaderboardType::Military: return Saved::PlayerTotalScore();
        case LeaderboardType::Endless: return Saved::endlessScore();
        // The world boss has no total here and gives 0.
        default: return 0;
    }
}

Extra LeaderboardManager::ConvertExtraStringToObj(std::string_view text) {
    // Handles JSON that was itself stored as a quoted string: "{\"winCount\":3}" first loses its
    // outer quotes, then its backslashes, and parses as winCount 3. Text that does not parse gives
    // a default Extra.
    if (text.starts_with("\"{")) text = text.substr(1, text.size() - 2);
    return FromJsonText<Extra>(ReplaceAll(text, "\\", "")).value_or(Extra());
}

}  // namespace qm
