/*
 * Looks up the shared addresses in the settings on each call, and derives the screen width used
 * for layout.
 */
#include "data/constants.h"

#include "engine/render/screen.h"
#include "platform/settings.h"

namespace qm::Constants {

std::string REFERRAL_BASE_DOMAIN() {
    return Settings::GetString("referralBaseDomain");
}

std::string REFERRAL_DOMAIN() {
    return Settings::GetString("referralDomain");
}

std::string GAME_URL() {
    return Settings::GetString("storePageUrl");
}

std::string FANPAGE_URL() {
    return Settings::GetString("fanPageUrl");
}

std::string GROUP_FB() {
    return Settings::GetString("communityUrl");
}

float screenWidth() {
    // Depends on the screen's shape alone, not on its pixel count.
    return Screen::width() / Screen::height() * Screen::kReferenceSize.y;
}

}  // namespace qm::Constants
