// The built-in backend's two boards: the campaign's, for life, and the world boss's, by the week.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/backend/backend_routes.h"
#include "platform/clock.h"

namespace qm::backend {
namespace {

using Board = std::vector<BackendScore>;

constexpr char kCampaignBoard[] = "2342371";
constexpr char kWorldBossBoard[] = "2342372";

constexpr double kSecond = 1000;
constexpr double kHour = 3600 * kSecond;
constexpr double kDay = 24 * kHour;
constexpr double kWeek = 7 * kDay;
constexpr double kFirstMonday = 4 * kDay;  // 5 January 1970
constexpr double kTimeToClaim = 12 * kHour;

double NextMonday(double now) {
    return kFirstMonday + (std::floor((now - kFirstMonday) / kWeek) + 1) * kWeek;
}

bool IsWeekOver(const BackendState& state) {
    return Clock::UtcNow() >= state.weekEnd;
}

// The game pays a week's reward from its finished board. So that board stays, however long the player is
// away, until they have seen it and had time to claim.
void TurnWeekIfDue(BackendState& state) {
    const double now = Clock::UtcNow();
    if (!IsWeekOver(state)) {
        state.weekEnd = std::min(state.weekEnd, NextMonday(now));  // The clock may have been set back.
    } else if (state.worldBossBoard.empty() || now >= state.resultsSeenAt.value_or(now) + kTimeToClaim) {
        state.worldBossBoard.clear();
        state.resultsSeenAt.reset();
        state.weekEnd = NextMonday(now);
    }
}

bool IsWorldBoss(const Call& call) {
    return call.wildcards.at(0) == kWorldBossBoard;
}

Board& BoardOf(const Call& call) {
    if (call.wildcards.at(0) == kCampaignBoard) return call.state.campaignBoard;
    if (!IsWorldBoss(call)) throw Refusal{Refusal::kNotFound};
    TurnWeekIfDue(call.state);
    return call.state.worldBossBoard;
}

// The caller's entry, with the class and metadata of this request.
BackendScore& EntryOf(const Call& call) {
    call.Player();
    const int playerId = call.arguments.Member("playerId").Int();
    Board& board = BoardOf(call);
    const auto found = std::ranges::find(board, playerId, &BackendScore::playerId);
    BackendScore& entry = found != board.end() ? *found : board.emplace_back();
    entry.playerId = playerId;
    if (call.arguments.Has("class")) entry.clazz = call.arguments.Member("class").Int();
    if (call.arguments.Has("metadata")) entry.metadata = DumpJson(call.arguments.Member("metadata").json());
    return entry;
}

// The entries that a fetch asks for, best first. Nobody here has friends, and all share one country.
Board Ranking(const Call& call, int playerId) {
    const bool friendsOnly = call.wildcards.back() == "friends";
    Board ranking = BoardOf(call);
    std::erase_if(ranking, [&](const BackendScore& entry) {
        if (friendsOnly && entry.playerId != playerId) return true;
        return call.arguments.Has("class") && entry.clazz != call.arguments.Member("class").Int();
    });
    std::ranges::stable_sort(ranking, std::greater(), &BackendScore::score);
    return ranking;
}

Json ItemOf(const BackendState& state, const BackendScore& entry, int rank) {
    Json item = {{"playerId", entry.playerId},
                 {"name", state.players.at(entry.playerId).name},
                 {"avatarUrl", ""},
                 {"score", entry.score},
                 {"rank", rank},
                 {"countryCode", ""},
                 {"metadata", TryParseJson(entry.metadata).value_or(Json::object())}};
    if (entry.clazz) item["class"] = *entry.clazz;
    return item;
}

}  // namespace

Json UpdateScore(const Call& call) {
    EntryOf(call).score = call.arguments.Member("score").Int64();
    return Json::object();
}

Json AddScore(const Call& call) {
    EntryOf(call).score += call.arguments.Member("score").Int();
    return Json::object();
}

// The top of the board, and the caller with those just above, wherever they stand.
Json ListScores(const Call& call) {
    if (call.wildcards.at(1) != (IsWorldBoss(call) ? "periodically" : "lifetime")) {
        throw Refusal{Refusal::kNotFound};
    }
    const int playerId = call.arguments.Member("playerId").Int();
    const int limit = call.arguments.Member("limit").Int();
    const int aboveCount = call.arguments.Member("aboveCount").Int();
    const Board ranking = Ranking(call, playerId);
    const auto own = std::ranges::find(ranking, playerId, &BackendScore::playerId) - ranking.begin();

    Json items = Json::array();
    for (int i = 0; i < Count(ranking); ++i) {
        const bool nearCaller = own < Count(ranking) && i <= own && own - i <= aboveCount;
        if (i < limit || nearCaller) items.push_back(ItemOf(call.state, ranking[i], i + 1));
    }
    const bool finished = IsWorldBoss(call) && IsWeekOver(call.state);
    if (finished && !call.state.resultsSeenAt) call.state.resultsSeenAt = Clock::UtcNow();
    return {{"status", finished ? "finished" : "ongoing"}, {"items", items}};
}

// The seconds are negative while a finished week's board is up.
Json DescribeWeek(const Call& call) {
    if (!IsWorldBoss(call)) return Json::object();
    TurnWeekIfDue(call.state);
    const double seconds = (call.state.weekEnd - Clock::UtcNow()) / kSecond;
    return {{"remainSeconds", ToInt(seconds > 0 ? std::ceil(seconds) : std::floor(seconds) - 1)}};
}

}  // namespace qm::backend
