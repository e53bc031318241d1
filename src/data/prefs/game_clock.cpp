#include "data/prefs/game_clock.h"

#include <algorithm>

#include "core/util/time_stamp.h"
#include "data/prefs/pref_key.h"
#include "platform/clock.h"

namespace qm::GameClock {
namespace {

// Unset, a latest reading holds back nothing.
constexpr double kUnseen = -DoubleKey::kExact;
constexpr DoubleKey latestLocalReading{"clock_latest_local", kUnseen};
constexpr DoubleKey latestUniversalReading{"clock_latest_universal", kUnseen};
// The latest reading is stored when the clock has passed it by this much, in milliseconds, so that a
// countdown that reads the clock every frame does not write the store every frame. A stamp written in
// between lies within a clock's honest error of it.
constexpr double kStoreStep = 1000;

double Read(const DoubleKey& latest, double clock) {
    const double seen = latest();
    const double now = Reading(clock, seen);
    if (now < seen || now >= seen + kStoreStep) latest.Set(now);
    return now;
}

}  // namespace

double Reading(double clock, double latestSeen) {
    if (latestSeen - clock > kSetBackLimit * kMillisPerSecond) return clock;
    return std::max(clock, latestSeen);
}

double LocalNow() {
    return Read(latestLocalReading, Clock::LocalNow());
}

double UtcNow() {
    return Read(latestUniversalReading, Clock::UtcNow());
}

}  // namespace qm::GameClock
