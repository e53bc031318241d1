/*
 * Answers HTTP requests from a saved BackendState. Start loads the state and hands it to Answer,
 * which lets Dispatch work on a copy: Dispatch splits the address into path and query, finds the
 * route with Match and calls its handler. What the handler returns becomes the body of a 200,
 * while a thrown Refusal becomes a bare status.
 */
#include "platform/backend/built_in_backend.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "platform/backend/backend_routes.h"

namespace qm {
namespace {

using namespace backend;

constexpr int kOk = 200;
constexpr int kInsufficientStorage = 507;

struct Route {
    HttpMethod method;
    std::string_view path;
    Json (*handler)(const Call&);
};

constexpr HttpMethod kGet = HttpMethod::Get;
constexpr HttpMethod kPost = HttpMethod::Post;

constexpr Route kRoutes[] = {
    {kPost, "/v3/games/players", Register},
    {kPost, "/v3/games/players/fcm", Acknowledge},
    {kPost, "/v3/games/players/name", Rename},
    {kPost, "/v3/games/referral", ReportReferral},
    {kPost, "/v3/games/referral/setup", Acknowledge},
    {kPost, "/v3/games/referral/reward", ClaimReferrals},
    {kPost, "/v3/games/leaderboards/*/update", UpdateScore},
    {kPost, "/v3/games/leaderboards/*/add", AddScore},
    {kGet, "/v3/games/leaderboards/*/scopes/periodically/info", DescribeWeek},
    {kGet, "/v3/games/leaderboards/*/scopes/*", ListScores},
    {kGet, "/v3/games/leaderboards/*/scopes/*/*", ListScores},
    {kPost, "/v3/games/facebook/logout", Acknowledge},
    {kPost, "/v3/games/giftcodes/redeem", RedeemCode},
    {kGet, "/v3/games/events", ListEvents},
    {kPost, "/v3/analytics/playerskillrating", RateSkill},
    {kPost, "/v4/games/services/login", Login},
    {kPost, "/v4/games/services/logout", Logout},
    {kPost, "/v4/games/players/data", SaveCopy},
    {kGet, "/v4/games/players/data", LoadCopy},
    {kGet, "/v4/games/services/eventlist", [](const Call&) { return Shipped("analytics_events"); }},
    {kGet, "/v4/games/services/remoteconfig", [](const Call&) { return Shipped("ad_config"); }},
    {kGet, "/v4/games/players/audiencewelfare", [](const Call&) { return Shipped("audience"); }},
};

// What stands for the pattern's wildcards; nothing when the path is another.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view path) {
    const std::vector<std::string> wanted = Split(pattern, '/');
    const std::vector<std::string> given = Split(path, '/');
    if (wanted.size() != given.size()) return std::nullopt;
    std::vector<std::string> wildcards;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*") {
            wildcards.push_back(given[i]);
        } else if (wanted[i] != given[i]) {
            return std::nullopt;
        }
    }
    return wildcards;
}

// The handlers read nothing but numbers from a query, and the login token as text. An issued token needs no
// escaping, so one that has any is not one.
Json ArgumentsOf(std::string_view query) {
    Json arguments = Json::object();
    for (const std::string& pair : Split(query, '&')) {
        const std::vector<std::string> sides = Split(pair, '=');
        // Tested before the number, since a token made up of digits alone would otherwise be
        // stored as a number or dropped, and LoggedInPlayer takes anything but text for a wrong
        // token.
        if (sides.front() == kLoginToken) {
            arguments[kLoginToken] = sides.back();
        } else if (const std::optional<int> number = ParseInt(sides.back())) {
            arguments[sides.front()] = *number;
        }
    }
    return arguments;
}

Json Dispatch(const HttpRequest& request, BackendState& state) {
    const std::vector<std::string> address =
        Split(request.url.substr(std::string_view(BuiltInBackend::kAddress).size()), '?');
    // Without a '?' the back of the address is the path itself, which is no number and so adds no
    // argument. A body that does not parse becomes a null Json.
    const Json arguments =
        request.method == kGet ? ArgumentsOf(address.back()) : TryParseJson(request.body).value_or(Json());
    for (const Route& route : kRoutes) {
        if (route.method != request.method) continue;
        if (const auto wildcards = Match(route.path, address.front())) {
            return route.handler(
                {state, Source(arguments, {.origin = "request", .lenient = true}), *wildcards});
        }
    }
    throw Refusal{Refusal::kNotFound};
}

// A request works on a copy, which becomes the state only once it is on the disk.
HttpResponse Answer(const HttpRequest& request, BackendState& state) {
    try {
        BackendState next = state;
        const Json answer = Dispatch(request, next);
        // Comparing the JSON texts spares the disk when a request changed nothing, as when a cloud
        // copy is fetched. If the save fails, the old state stays in force.
        if (ToJsonText(next) != ToJsonText(state) && !next.Save()) return {.status = kInsufficientStorage};
        state = std::move(next);
        return {.status = kOk, .body = DumpJson(answer)};
    } catch (const Refusal& refusal) {
        return {.status = refusal.status};
    } catch (const Error&) {
        return {.status = Refusal::kBadRequest};
    }
}

}  // namespace

BuiltInBackend::BuiltInBackend() = default;
// Defined here, where BackendState is complete: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
BuiltInBackend::~BuiltInBackend() = default;

void BuiltInBackend::Start(const HttpRequest& request, Completion complete) {
    if (!state) state = std::make_unique<BackendState>(BackendState::Load());
    // The completion is called before Start returns, so the caller must be ready for its answer by
    // then.
    complete(Answer(request, *state));
}

Json backend::Shipped(std::string_view name) {
    try {
        return ReadContentFile(Engine::ContentDir() / "backend" / fmt::format("{}.json", name));
    } catch (const ContentError& error) {
        // Broken content is our fault, and must not pass for a bad request.
        Errors::Report("the built-in backend", error);
        throw;
    }
}

}  // namespace qm
