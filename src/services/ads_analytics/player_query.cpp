#include "services/ads_analytics/player_query.h"

#include "platform/device.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {

RestClient::Query PlayerQuery() {
    using namespace RestAPIConstant;
    // These routes take the id in the token's place, which keeps the token out of addresses.
    const std::string id = std::to_string(VexmoorPlayerPrefs::PlayerId());
    return {{PARAM_PLAYER_ID, id}, {PARAM_LOGIN_TOKEN, id}, {PARAM_APP_VERSION, Device::AppVersion()}};
}

}  // namespace qm
