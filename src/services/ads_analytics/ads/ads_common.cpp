#include "services/ads_analytics/ads/ads_common.h"

#include "core/util/time_stamp.h"
#include "platform/clock.h"
#include "services/backend/sdk_player_prefs.h"
#include "services/backend/string_constants.h"

namespace qm {

bool AreAdsRemoved() {
    return SDKPlayerPrefs::GetBoolean(StringConstants::REMOVE_ADS);
}

double SecondsSince(double timeStamp) {
    // Stored instants are rounded to the millisecond, which must not put this very moment in the future.
    return DeltaSecond(std::ceil(Clock::LocalNow()), timeStamp);
}

}  // namespace qm
