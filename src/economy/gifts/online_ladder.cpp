/*
 * Decides which gifts for play time can be collected and pays them out. Progress is a stored count
 * of reached rungs plus a list of collected marks, both read against the configured ladder;
 * Collect changes the marks but not the count.
 */
#include "economy/gifts/online_ladder.h"

#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "services/backend/network_sync.h"

namespace qm::OnlineLadder {
namespace {

namespace Saved = PlayerPrefsManager;

const std::vector<OnlineGift>& Ladder() {
    return DataManager::Instance().onlineGifts;
}

bool IsReached(int rung) {
    return rung >= 0 && rung < std::min(Saved::maxOnlineReward(), Count(Ladder()));
}

bool IsCollected(int rung) {
    return Saved::receivedOnlineReward().at(rung) > 0;
}

}  // namespace

bool CanCollect(int rung) {
    // IsReached comes first because it bounds the rung before IsCollected looks it up with at(),
    // which throws when out of range.
    return IsReached(rung) && !IsCollected(rung);
}

bool HasUncollected() {
    for (int rung = 0; rung < Count(Ladder()); ++rung) {
        if (CanCollect(rung)) return true;
    }
    return false;
}

bool Collect(int rung) {
    if (!CanCollect(rung)) return false;
    Saved::AddMoney(Ladder()[rung].reward);
    std::vector<int> collected = Saved::receivedOnlineReward();
    collected.at(rung) = 1;
    Saved::receivedOnlineReward.Set(collected);
    return true;
}

std::optional<double> SecondsUntil(int rung) {
    if (IsReached(rung) || rung < 0 || rung >= Count(Ladder())) return std::nullopt;
    const Ref<NetworkSync> sync = NetworkSync::Instance();
    const double played = sync ? sync->onlineTime() : Saved::onlineTime();
    // A rung at 300000 ms with 240000 played gives 60 seconds; play beyond the mark gives 0, not a
    // negative time.
    return std::max(0.0, (Ladder()[rung].milisec - played) / kMillisPerSecond);
}

std::optional<int> NextRung() {
    const int reached = Saved::maxOnlineReward();
    if (reached >= Count(Ladder())) return std::nullopt;
    return reached;
}

}  // namespace qm::OnlineLadder
