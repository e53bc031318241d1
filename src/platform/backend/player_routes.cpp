// The built-in backend's players: accounts, cloud copies, gift codes, referrals and skill.

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "platform/backend/backend_routes.h"
#include "platform/integrity.h"
#include "platform/sha256.h"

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

// Unguessable, and kept only as its digest, so that the file does not hold a key to the account.
std::string IssueToken(BackendPlayer& player) {
    std::array<unsigned char, 16> bytes{};
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno != EINTR) throw Error("the backend has no randomness for a token");
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    const std::string token = fmt::format("{:02x}", fmt::join(bytes, ""));
    player.loginTokenDigest = Sha256Hex(token);
    return token;
}

// Absent or not text is the same as a wrong one.
std::string TextOf(const Source& argument) {
    return argument.IsText() ? argument.Text() : std::string();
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

BackendPlayer& Call::LoggedInPlayer() const {
    BackendPlayer& player = Player();
    const std::string token = TextOf(arguments.Member(kLoginToken));
    if (player.loginTokenDigest.empty() || Sha256Hex(token) != player.loginTokenDigest) {
        throw Refusal{Refusal::kUnauthorized};
    }
    return player;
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

// The social network's own token is not checked: its only caller is the player who owns this file. A login
// makes the token of the one before it void.
Json Login(const Call& call) {
    const std::string authId = call.arguments.Member("authId").Text();
    if (authId.empty()) throw Refusal{Refusal::kForbidden};
    const int id = AccountOf(call, authId);
    Json account = Identity(call.state, id);
    account["avatarUrl"] = "";
    account[kLoginToken] = IssueToken(call.state.players.at(id));
    return account;
}

Json Logout(const Call& call) {
    call.LoggedInPlayer().loginTokenDigest.clear();
    return Json::object();
}

Json Acknowledge(const Call&) {
    return Json::object();
}

Json SaveCopy(const Call& call) {
    BackendPlayer& player = call.LoggedInPlayer();
    const std::string data = call.arguments.Member("data").Text();
    const std::string hash = TextOf(call.arguments.Member("hash"));
    if (hash != Integrity::CloudCopyDigest(call.arguments.Member("playerId").Int(), data)) {
        throw Refusal{Refusal::kForbidden};
    }
    player.cloudData = data;
    player.cloudHash = hash;
    return Json::object();
}

Json LoadCopy(const Call& call) {
    const BackendPlayer& player = call.LoggedInPlayer();
    if (player.cloudData.empty()) return Json::object();
    return {{"hash", player.cloudHash}, {"data", player.cloudData}};
}

Json RedeemCode(const Call& call) {
    const std::string code = ToUpperInvariant(Trim(call.arguments.Member("code").Text()));
    const Json codes = Shipped("gift_codes");
    if (!codes.contains(code)) throw Refusal{Refusal::kNotFound};
    std::vector<std::string>& redeemed = call.Player().redeemedCodes;
    Json rewards = codes.at(code);
    // The answer to the first redeem may have been lost: the player hears again what the code gave, marked
    // as a repeat, so that a game that has had it already can tell.
    if (std::ranges::count(redeemed, code) > 0) {
        rewards["repeat"] = true;
        return rewards;
    }
    redeemed.push_back(code);
    return rewards;
}

Json ReportReferral(const Call& call) {
    const Source& given = call.arguments;
    const std::string digest = Integrity::ReferralDigest(
        TextOf(given.Member("advertisingId")), given.Member("referralEventId").Int(),
        given.Member("referralPlayerId").Int(), TextOf(given.Member("deviceId")));
    if (TextOf(given.Member("hash")) != digest) throw Refusal{Refusal::kForbidden};
    BackendPlayer& newcomer = call.Player("targetPlayerId");
    BackendPlayer* referrer = call.state.players.Find(call.arguments.Member("referralPlayerId").Int());
    if (referrer == nullptr) throw Refusal{Refusal::kNotFound};
    if (referrer == &newcomer) throw Refusal{Refusal::kConflict};
    const int referrerId = call.arguments.Member("referralPlayerId").Int();
    // The answer to the first report may have been lost: the same report again hears that it was taken,
    // marked as a repeat, and counts no second time.
    if (newcomer.wasReferred && newcomer.referredBy == referrerId) return {{"repeat", true}};
    if (newcomer.wasReferred) throw Refusal{Refusal::kConflict};
    newcomer.wasReferred = true;
    newcomer.referredBy = referrerId;
    ++referrer->unclaimedReferrals;
    return Json::object();
}

Json ClaimReferrals(const Call& call) {
    BackendPlayer& player = call.Player();
    const std::string claimId = call.arguments.Has("claimId") ? TextOf(call.arguments.Member("claimId")) : "";
    // A claim sent again, after its answer was lost, hears what it was given, marked as a repeat.
    if (!claimId.empty() && claimId == player.lastClaimId) {
        return {{"claimedCount", player.lastClaimedCount}, {"repeat", true}};
    }
    const int claimed =
        std::min(std::max(call.arguments.Member("claimCount").Int(), 0), player.unclaimedReferrals);
    player.unclaimedReferrals -= claimed;
    player.lastClaimId = claimId;
    player.lastClaimedCount = claimed;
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
