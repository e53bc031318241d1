#pragma once

#include "data/prefs/pref_key.h"
#include "engine/base/run_state.h"

namespace qm {

// What battles leave behind for the results, the reports and the seasonal event. It lasts for the run.
struct GameData {
    static GameData& Current() { return RunState<GameData>(); }

    // The player's difficulty class; -1 until rated.
    static constexpr IntKey UserClass{"class_user", -1};
    // By level: 1 once it has been won in a run that met the event wave.
    static constexpr IndexedKey<IntKey> FirstPassLevel{"first_pass_"};
    static constexpr BoolKey CanReciveRewardLoginFB{"recive_reward_fb"};

    // What the seasonal event stores. The two dates are texts, and absent until first set.
    static constexpr BoolKey OpenShip{"open_ship"};
    static constexpr IntKey TotalSuggestXmasInDay{"total_suggest_xmas"};
    static constexpr TextKey DateTimeLastResetGift{"end_time_reset"};
    static constexpr TextKey DateTimeLastSuggestXmas{"suggest_xmas"};
    static constexpr TextKey StoredResourceId{"resource"};
    static std::string ResourceId() { return StoredResourceId().value_or("0,1,2,3,4,5"); }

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

    // The seasonal event. Its dates are local time stamps.
    double startEvent = 0;
    double endEvent = 0;
    double endReward = 0;
    int stageBossEvent = 0;  // Its wave spares players who have not got this far.
    float multiplierHpBossEvent = 0;
    bool bossAppear = false;
    bool suggestXmas = false;

    // The level editor's restart: the scene is being reloaded for a test from this 1-based wave.
    bool restart = false;
    int wave = 0;
};

}  // namespace qm
