#pragma once

#include <string>
#include <vector>

#include "data/prefs/pref_key.h"

// The stored keys of analytics and advertising.
namespace qm::SDKLogsPrefs {

inline constexpr IntKey SessionID{"session_id", -1};
// Not "first_run": that is the game's own mark, whose absence begins a new game.
inline constexpr BoolKey firstOpen{"sdk_first_run", true};
inline constexpr TextKey firstOpenDate{"first_open_date"};
inline constexpr IntKey EngageDay{"engage_day"};
inline constexpr IntKey EngageTimePerDay{"engage_per_day"};
inline constexpr IntKey DayFromInstall{"day_from_install", -1};
inline constexpr IntKey LastStagePassed{"last_stage_passed"};
inline constexpr IntKey eventSequence{"event_sequence"};
inline constexpr TextKey InterConfig{"inter_data_config"};
inline constexpr TextKey AudienceConfig{"audience_data_config"};

// A time stamp; a day ago when there is none.
double firstOpenTime();
void SetFirstOpenTime(double timeStamp);
// The stored allow-list, or else the default one.
std::vector<std::string> EventFirebaseArray();

}  // namespace qm::SDKLogsPrefs
