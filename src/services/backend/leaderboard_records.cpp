/*
 * Turns leaderboard answers into records: a response describes its fields, while an entry reads
 * itself from its source and keeps its numeric metadata for lookup by key.
 */
#include "services/backend/leaderboard_records.h"

#include "services/backend/rest_client.h"

namespace qm {

void LeaderboardItem::Read(const Source& source) {
    source.IntoFields([this](Fields& fields) {
        fields.Require("playerId", playerId);
        fields.Require("score", score);
        fields.Require("rank", rank);
        fields.Add("class", clazz);
    });
    name = TextOrEmpty(source, "name");
    avatarUrl = TextOrEmpty(source, "avatarUrl");
    countryCode = TextOrEmpty(source, "countryCode");

    // Other players' games wrote this, and one odd entry must not cost the whole board.
    if (!source.Has("metadata") || !source.Member("metadata").IsObject()) return;
    // From {"level": 7, "tag": "x"} only level is kept; the text is skipped and the entry stays.
    source.Member("metadata").ForEachMember([this](const std::string& key, const Source& value) {
        if (value.IsNumber()) metadata[key] = value.Number();
    });
}

int LeaderboardItem::MetadataInt(std::string_view key) const {
    const double* value = metadata.Find(key);
    // A stored 0, a missing key and a value skipped in Read all give 0.
    return value ? ToInt(*value) : 0;
}

void LeaderboardResponse::Describe(Fields& fields) {
    fields.Add("status", status);
    fields.Require("items", items);
}

void PeriodicallyLeaderboardInfo::Describe(Fields& fields) {
    // Being optional, an unset time stays distinct from 0 seconds left.
    fields.Add("remainSeconds", remainSeconds);
}

}  // namespace qm
