#pragma once

#include "data/prefs/pref_key.h"
#include "engine/base/run_state.h"

namespace qm {

// What battles leave behind for the results, the reports and the seasonal event. It lasts for the run.
struct GameData {
    static GameData& Current() { return RunState<GameData>(); }

    // The player's difficulty class; -1 until rated.
    static constexpr IntKey UserClass{"class_user", -1};

    // Clears the tallies that have been reported; `maxHealthPlayer` and `decreaseHealthPlayer` stay.
    void ResetParam();

    int countRevive = 0;
    int countHit = 0;
    int playerATK = 0;
    int playerHP = 0;
    int maxHealthPlayer = 0;
    int realHealthPlayer = 0;
    int decreaseHealthPlayer = 0;

    int takeDamgeEnemies = 0;  // The full health of every enemy destroyed.
    int totalHealthEnemies = 0;
    float curHealthBoss = 0;
    float maxHealthBoss = 0;

    float multiplierHpBossEvent = 0;
    bool bossAppear = false;
};

}  // namespace qm
