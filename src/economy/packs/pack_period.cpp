#include "economy/packs/pack_period.h"

#include <algorithm>
#include <cmath>

#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"

namespace qm {

// The clock shows the whole seconds still to run before the last one, so that a period just begun reads
// "29day 23:59:59" rather than a day's worth of nothing, "29day 0:00:00".
std::string PeriodLeftText(double startStamp, double now, double periodSeconds) {
    const double days = std::max(0.0, Constants::premiumDuration - 1 - DeltaDay(now, startStamp));
    const double secondsLeft = std::max(0.0, std::ceil(periodSeconds - DeltaSecond(now, startStamp)) - 1);
    return std::to_string(static_cast<int>(days)) + "day " + ToFullTimeString(secondsLeft);
}

std::string PremiumLeftText() {
    namespace Saved = PlayerPrefsManager;
    if (!Saved::isPremium()) return "";
    const double period = DataManager::Instance().premiumDeltaSec;
    if (Saved::lastBuyPremiumTime.SecondsSince() >= period) {
        Saved::isPremium.Set(false);
        return "";
    }
    return PeriodLeftText(Saved::lastBuyPremiumTime(), GameClock::LocalNow(), period);
}

}  // namespace qm
