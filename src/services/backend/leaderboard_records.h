// What is sent to the leaderboards, and what they answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace qm {

// The spans of time over which a board counts.
namespace LeaderboardTypes {
inline constexpr char LifeTime[] = "lifetime";
inline constexpr char Periodically[] = "periodically";
inline constexpr char Monthly[] = "monthly";
}  // namespace LeaderboardTypes

// Whose entries a fetch lists.
enum class LeaderboardView { Basic, Friend, Country };

struct LeaderboardScore {
    int leaderboardId = 0;
    int64_t score = 0;
    std::optional<int> clazz = {};
    std::string metadata = {};  // The text of a JSON object, or empty.
};

struct LeaderboardQuery {
    int leaderboardId = 0;
    std::string scope = LeaderboardTypes::LifeTime;
    std::optional<int> clazz = {};
    LeaderboardView view = LeaderboardView::Basic;
    std::optional<std::string> countryCode = {};
    int limit = 0;
    int aboveCount = 0;
};

struct LeaderboardItem {
    void Read(const Source& source);
    // A whole number of the entry's metadata, or 0.
    int MetadataInt(std::string_view key) const;

    int playerId = 0;
    std::string name;
    std::string avatarUrl;
    std::optional<int> clazz;
    int64_t score = 0;
    int rank = 0;
    std::string countryCode;
    OrderedMap<std::string, double> metadata;  // Its numbers; the game writes nothing else.
};

struct LeaderboardResponse {
    static constexpr char STATUS_NOT_STARTED[] = "not_started";
    static constexpr char STATUS_FINISHED[] = "finished";
    static constexpr char STATUS_ON_GOING[] = "ongoing";
    static constexpr char STATUS_EXPIRED[] = "expired";

    void Describe(Fields& fields);

    std::optional<std::string> status;
    std::vector<LeaderboardItem> items;
};

struct PeriodicallyLeaderboardInfo {
    void Describe(Fields& fields);

    std::optional<int> remainSeconds;  // Until the present period ends.
};

}  // namespace qm
