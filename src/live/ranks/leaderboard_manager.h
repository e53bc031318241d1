#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "data/user.h"

namespace qm {

struct LeaderboardQuery;

// Only `WorldBoss` has a board of its own; `Military` is the campaign board within the player's star rank.
QM_ENUM(LeaderboardType, Campaign, Endless, PvP, WorldBoss, Military);

// A row of a board. Other players wrote it: trust neither its indexes nor its texts.
struct TopPlayer {
    static constexpr int kNoClass = -1;

    std::string name = {};
    double score = 0;
    int rank = 0;  // From 1.
    int winCount = 0;
    bool isCurrentPlayer = false;
    int currentPlane = 0;
    int militaryRank = kNoClass;
    std::string nationality = {};
};

// What travels with a score.
struct Extra {
    // For the selected plane.
    Extra() : Extra(0) {}
    explicit Extra(int winCount);
    void Describe(Fields& fields);

    int winCount;
    int planeIndex;
};

// The game's rules for the backend's leaderboards. It authenticates when it is first used.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    static constexpr int NETWORK_CAMPAIGN_LEADERBOARD_ID = 2342371;
    static constexpr int NETWORK_WORLD_BOSS_LEADERBOARD_ID = 2342372;
    // The rows that a page lists. A fetch brings the player's own as well.
    static constexpr int kListedRows = 20;

    // Nothing when the fetch has failed.
    using Board = std::optional<std::vector<TopPlayer>>;
    using OnBoard = Callback<const Board&>;
    // Success, `isFree` as it was given, and a message.
    using OnRenamed = Callback<bool, bool, const std::string&>;

    // Refreshes the end of the world boss's week, and reports the campaign total if the backend lacks it.
    void Authenticate(Callback<bool> completion = {});
    // Replaces the campaign total, or adds to the week's world-boss sum. An implausible score is dropped.
    void ReportScoreNewVersion(LeaderboardType type, double score);
    void LoadScoreNewVersion(LeaderboardType type, OnBoard completionBlock);
    // The campaign board among the player's friends.
    void LoadFriends(OnBoard completionBlock);
    void LoadRemainSeconsWorldBoss();
    void UpdateNamePlayerToServer(bool isFree, OnRenamed callback, std::string newName);

    // Negative once the week is over, or when none is running. Its stored end is in universal time.
    static double SecondsLeftWorldBoss();
    static int GetPlayerWinCount(LeaderboardType type);
    static int GetLeaderBoardID(LeaderboardType type);
    static double CurrentUserScore(LeaderboardType type);
    // Also reads metadata that has been quoted as a JSON text.
    static Extra ConvertExtraStringToObj(std::string_view text);

    // A campaign report has got through in this run.
    bool loaded = false;
    User currentUser;

private:
    void OnCreated() override { Authenticate(); }
    void Fetch(LeaderboardQuery query, OnBoard completionBlock);
};

}  // namespace qm
