#include "data/campaign/star_rank_data.h"

#include <algorithm>

#include "data/data_signals.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/giftable.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace qm {

void StarRankMedal::Describe(Fields& fields) {
    fields.Require("nameRank", nameRank);
    fields.Require("startStar", startStar);
    fields.Add("sprite", sprite);
    fields.Add("gift", gift);
}

std::string StarRankMedal::Title() const {
    return ToUpper(TryLocalize("Rank/" + nameRank).value_or(nameRank));
}

void StarRankData::Describe(Fields& fields) {
    fields.Add("starRank", starRank);
}

bool StarRankData::NewStarRank() const {
    const int next = SaturatingAdd(PlayerPrefsManager::starRank(), 1);
    if (next >= Count(starRank) || PlayerPrefsManager::PlayerTotalStar() < starRank.at(next).startStar)
        return false;
    DataSignals::Instance().starRankReached.Emit(next);
    return true;
}

int StarRankData::CurrentStarRank() const {
    // A damaged file, or a copy made by a later version, may hold a rank that this table lacks. The stars
    // tell which one was earned, and that one was announced when it was.
    const int stored = PlayerPrefsManager::starRank();
    if (stored < 0 || stored >= Count(starRank)) PlayerPrefsManager::starRank.Set(EarnedRank());
    if (NewStarRank()) PlayerPrefsManager::starRank.Set(EarnedRank());
    return PlayerPrefsManager::starRank();
}

int StarRankData::EarnedRank() const {
    const int stars = PlayerPrefsManager::PlayerTotalStar();
    int rank = Count(starRank) - 1;
    while (rank > 0 && starRank[rank].startStar > stars) --rank;
    return std::max(rank, 0);
}

}  // namespace qm
