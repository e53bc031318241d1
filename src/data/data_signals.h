#pragma once

#include "data/game_currency.h"
#include "engine/base/signal.h"

namespace qm {

// The local notifications; a kind's number is also its id.
QM_ENUM(NotificationType, FullEnergy, DailyGift, DailyGift1, DailyGift2, UpgradePlane);

// A campaign win that is about to be stored.
struct LevelWin {
    int index = 0;
    int difficulty = 0;
    int star = 0;            // Over all three difficulties.
    bool firstPass = false;  // The level has no result yet.
};

// How the saved state reaches the services, the battle and the screens, none of which it may include.
struct DataSignals {
    static DataSignals& Instance();

    // The new balance of gold, diamonds or socks.
    Signal<GameCurrency> balanceChanged;
    // With the delay in seconds.
    Signal<NotificationType, double> notificationScheduled;
    Signal<NotificationType> notificationCancelled;
    Signal<float> mapSpeedChanged;
    Signal<const LevelWin&> levelWon;
    // The rank that the promotion popup should show.
    Signal<int> starRankReached;
    // A stored inventory did not read; what could be read of it is kept, and the text itself aside.
    Signal<> savedDevicesDamaged;
};

}  // namespace qm
