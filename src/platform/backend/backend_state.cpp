#include "platform/backend/backend_state.h"

#include "platform/data_files.h"

namespace qm {
namespace {

constexpr char kFileName[] = "backend.json";

void KeepAside(std::string_view bytes) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", kFileName, number);
        if (DataFiles::Size(name)) continue;
        if (DataFiles::Write(name, bytes)) DataFiles::Remove(kFileName);
        return;
    }
}

}  // namespace

void BackendPlayer::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("authId", authId);
    fields.Add("cloudData", cloudData);
    fields.Add("cloudHash", cloudHash);
    fields.Add("redeemedCodes", redeemedCodes);
    fields.Add("wasReferred", wasReferred);
    fields.Add("unclaimedReferrals", unclaimedReferrals);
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
}

BackendState BackendState::Load() {
    const std::optional<std::string> text = DataFiles::Read(kFileName);
    if (!text) return {};
    if (std::optional<BackendState> state = FromJsonText<BackendState>(*text)) return std::move(*state);
    KeepAside(*text);
    return {};
}

bool BackendState::Save() const {
    return DataFiles::Write(kFileName, ToJsonText(*this));
}

}  // namespace qm
