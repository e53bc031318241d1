#include "platform/backend/backend_state.h"

#include "platform/data_files.h"
#include "platform/integrity.h"
#include "platform/sha256.h"

namespace qm {
namespace {

constexpr char kFileName[] = "backend.json";
constexpr char kTokenBeforeChecks[] = "local-session";

void KeepAside(std::string_view bytes) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", kFileName, number);
        if (DataFiles::Size(name)) continue;
        if (DataFiles::Write(name, bytes)) DataFiles::Remove(kFileName);
        return;
    }
}

}  // namespace

// Before copies and tokens were checked, the game digested copies without a salt, and every login was given
// one fixed token. All of it came from the player's own game, so each copy is vouched for now under the salt,
// and an account keeps that token until its next login, rather than the player losing the cloud copy.
void BackendState::Upgrade() {
    if (layout >= kLayout) return;
    for (auto& [id, player] : players) {
        if (!player.authId.empty()) player.loginTokenDigest = Sha256Hex(kTokenBeforeChecks);
        if (!player.cloudData.empty() &&
            player.cloudHash == Integrity::CloudCopyDigest(id, player.cloudData, "")) {
            player.cloudHash = Integrity::CloudCopyDigest(id, player.cloudData);
        }
    }
    layout = kLayout;
}

void BackendPlayer::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("authId", authId);
    fields.Add("cloudData", cloudData);
    fields.Add("cloudHash", cloudHash);
    fields.Add("loginTokenDigest", loginTokenDigest);
    fields.Add("redeemedCodes", redeemedCodes);
    fields.Add("wasReferred", wasReferred);
    fields.Add("referredBy", referredBy);
    fields.Add("unclaimedReferrals", unclaimedReferrals);
    fields.Add("lastClaimId", lastClaimId);
    fields.Add("lastClaimedCount", lastClaimedCount);
    fields.Add("form", form);
}

void BackendScore::Describe(Fields& fields) {
    fields.Add("playerId", playerId);
    fields.Add("score", score);
    fields.Add("class", clazz);
    fields.Add("metadata", metadata);
}

void BackendState::Describe(Fields& fields) {
    fields.Add("players", players);
    fields.Add("campaignBoard", campaignBoard);
    fields.Add("worldBossBoard", worldBossBoard);
    fields.Add("weekEnd", weekEnd);
    fields.Add("resultsSeenAt", resultsSeenAt);
    fields.Add("layout", layout);
}

BackendState BackendState::Load() {
    const std::optional<std::string> text = DataFiles::Read(kFileName);
    std::optional<BackendState> state = text ? FromJsonText<BackendState>(*text) : std::nullopt;
    if (!state) {
        if (text) KeepAside(*text);
        state.emplace().layout = kLayout;
    }
    state->Upgrade();
    return std::move(*state);
}

bool BackendState::Save() const {
    return DataFiles::Write(kFileName, ToJsonText(*this));
}

}  // namespace qm
