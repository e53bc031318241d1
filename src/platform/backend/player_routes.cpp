// The built-in backend's players: accounts, cloud copies, gift codes, referrals and skill.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "platform/backend/backend_routes.h"

namespace qm::backend {
namespace {

constexpr int kFirstPlayerId = 1001;
constexpr int kSkillClasses = 3;
constexpr float kWeightOfLatestBattle = 0.3f;

std::string DefaultName(int playerId) {
    return fmt::format("Pilot {}", playerId);
}

int AddPlayer(BackendState& state) {
    int id = kFirstPlayerId;
    while (state.players.contains(id)) ++id;
    state.players[id].name = DefaultName(id);
    return id;
}

Json Identity(const BackendState& state, int id) {
    return {{"playerId", id}, {"deviceId", fmt::format("local-{}", id)}, {"name", state.players.at(id).name}};
}

// The account of a social identity. A new identity takes over the guest who asks, if there is one.
int AccountOf(const Call& call, const std::string& authId) {
    for (const auto& [id, player] : call.state.players) {
        if (player.authId == authId) return id;
    }
    int id = call.arguments.Member("playerId").Int();
    if (id < 0 || !call.Player().authId.empty()) id = AddPlayer(call.state);
    call.state.players.at(id).authId = authId;
    return id;
}

}  // namespace

// The game registers only once, so an id that it brings is honoured even if this backend's file has been
// lost.
BackendPlayer& Call::Player(std::string_view key) const {
    const int id = arguments.Member(key).Int();
    if (id < 0) throw Refusal{Refusal::kForbidden};
    if (!state.players.contains(id)) state.players[id].name = DefaultName(id);
    return state.players.at(id);
}

Json Register(const Call& call) {
    const int id = AddPlayer(call.state);
    const Source name = call.arguments.Member("name");
    if (name.IsText() && !IsBlank(name.Text())) call.state.players.at(id).name = name.Text();
    return Identity(call.state, id);
}

Json Rename(const Call& call) {
    const std::string name = call.arguments.Member("name").Text();
    if (IsBlank(name)) throw Refusal{Refusal::kBadRequest};
    call.Player().name = name;
    return Json::object();
}

// Only this process can call, and the file is the player's own, so the token guards nothing here.
Json Login(const Call& call) {
    const std::string authId = call.arguments.Member("authId").Text();
    if (authId.empty()) throw Refusal{Refusal::kForbidden};
    Json account = Identity(call.state, AccountOf(call, authId));
    account["avatarUrl"] = "";
    account["loginToken"] = "local-session";
    return account;
}

Json Acknowledge(const Call&) {
    return Json::object();
}

Json SaveCopy(const Call& call) {
    BackendPlayer& player = call.Player();
    player.cloudData = call.arguments.Member("data").Text();
    player.cloudHash = call.arguments.Member("hash").Text();
    return Json::object();
}

Json LoadCopy(const Call& call) {
    const BackendPlayer& player = call.Player();
    if (player.cloudData.empty()) return Json::object();
    return {{"hash", player.cloudHash}, {"data", player.cloudData}};
}

Json RedeemCode(const Call& call) {
    const std::string code = ToUpperInvariant(Trim(call.arguments.Member("code").Text()));
    const Json codes = Shipped("gift_codes");
    if (!codes.contains(code)) throw Refusal{Refusal::kNotFound};
    std::vector<std::string>& redeemed = call.Player().redeemedCodes;
    if (std::ranges::count(redeemed, code) > 0) throw Refusal{Refusal::kConflict};
    redeemed.push_back(code);
    return codes.at(code);
}

Json ReportReferral(const Call& call) {
    BackendPlayer& newcomer = call.Player("targetPlayerId");
    BackendPlayer* referrer = call.state.players.Find(call.arguments.Member("referralPlayerId").Int());
    if (referrer == nullptr) throw Refusal{Refusal::kNotFound};
    if (referrer == &newcomer || newcomer.wasReferred) throw Refusal{Refusal::kConflict};
    newcomer.wasReferred = true;
    ++referrer->unclaimedReferrals;
    return Json::object();
}

Json ClaimReferrals(const Call& call) {
    int& unclaimed = call.Player().unclaimedReferrals;
    const int claimed = std::min(std::max(call.arguments.Member("claimCount").Int(), 0), unclaimed);
    unclaimed -= claimed;
    return {{"claimedCount", claimed}};
}

// A loss counts 0, and a win from a half to 1 by the health that was left.
Json RateSkill(const Call& call) {
    const float health =
        std::clamp(call.arguments.Member("remainedHPpercentage").As<float>() / 100, 0.f, 1.f);
    const float battle = call.arguments.Member("pass").Bool() ? (1 + health) / 2 : 0;
    float& form = call.Player().form;
    form = std::lerp(form, battle, kWeightOfLatestBattle);
    return {{"rating", std::clamp(ToInt(form * kSkillClasses), 0, kSkillClasses - 1)}};
}

}  // namespace qm::backend
