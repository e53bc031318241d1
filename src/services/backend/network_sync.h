#pragma once

#include "core/singleton.h"

namespace qm {

// Notices that local midnight has passed and clears the day's values, and counts the day's time in the game.
// The first use of Instance starts it.
class NetworkSync : public Singleton<NetworkSync> {
public:
    // Raised in the daily reset, just before `OnNewDay` is posted: the moment to draw new quests.
    static Signal<>& NewQuestsDue();

    // Safe to call many times in a row.
    void ResetWorldBossEachWeek();

    // Milliseconds played today.
    double onlineTime() const;
    // Whether the daily reset has run since the game was started.
    bool isResetToday() const { return hasReset; }

    void OnStart() override;
    void OnDestroy() override;

    // Set while a battle runs, which a new day waits for.
    bool isPlaying = false;

private:
    Routine WatchTheDate();
    Routine WatchTheOnlineGifts();
    void CheckNewDay();
    void ResetEachDay();
    void StoreOnlineTime();

    double countedUntil = Time::RealNow();  // Play up to this moment is in the stored total.
    bool hasReset = false;
};

}  // namespace qm
