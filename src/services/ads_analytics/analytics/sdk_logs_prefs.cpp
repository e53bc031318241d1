#include "services/ads_analytics/analytics/sdk_logs_prefs.h"

#include "core/util/time_stamp.h"
#include "engine/assets/fields.h"
#include "platform/clock.h"
#include "platform/prefs.h"

namespace qm::SDKLogsPrefs {
namespace {

constexpr std::string_view kFirstOpenTime = "first_open_time";

}  // namespace

double firstOpenTime() {
    return DateTimeKey(kFirstOpenTime, Clock::LocalNow() - kSecondsPerDay * kMillisPerSecond)();
}

void SetFirstOpenTime(double timeStamp) {
    DateTimeKey(kFirstOpenTime).Set(timeStamp);
}

std::vector<std::string> EventFirebaseArray() {
    using Names = std::vector<std::string>;
    return FromJsonText<Names>(Prefs::GetString("pref_event_array"))
        .value_or(Names{"ads_impression", "ads_click", "ads_loaded", "ads_request", "ads_request_show",
                        "stage_start", "stage_end", "user_level_up", "user_rank_up", "user_action"});
}

}  // namespace qm::SDKLogsPrefs
