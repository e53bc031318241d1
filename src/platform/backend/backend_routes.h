// The built-in backend's handlers, and what they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "platform/backend/backend_state.h"

namespace qm::backend {

// Thrown by a handler to answer with a status other than 200. The request then changes nothing.
struct Refusal {
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;  // No login token, or one that this backend did not issue.
    static constexpr int kForbidden = 403;     // Among others, a digest that does not match.
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;

    int status;
};

inline constexpr char kLoginToken[] = "loginToken";

// One request, as a handler sees it.
struct Call {
    // The player whose id is under `key`.
    BackendPlayer& Player(std::string_view key = "playerId") const;
    // The same, once the request has shown the login token that the player was issued.
    BackendPlayer& LoggedInPlayer() const;

    BackendState& state;
    Source arguments;                    // The body, or the query.
    std::vector<std::string> wildcards;  // What stood in the path for each * of the route.
};

Json Register(const Call& call);
Json Rename(const Call& call);
Json Login(const Call& call);
Json Logout(const Call& call);
Json Acknowledge(const Call& call);
Json SaveCopy(const Call& call);
Json LoadCopy(const Call& call);
Json RedeemCode(const Call& call);
Json ReportReferral(const Call& call);
Json ClaimReferrals(const Call& call);
Json RateSkill(const Call& call);

Json UpdateScore(const Call& call);
Json AddScore(const Call& call);
Json ListScores(const Call& call);
Json DescribeWeek(const Call& call);

Json ListEvents(const Call& call);

// A document of content/backend.
Json Shipped(std::string_view name);

}  // namespace qm::backend
