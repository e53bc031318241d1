/*
 * Resets the flags of a network that is told to start, and turns a banner mode into separate
 * orders for the bottom and top banners.
 */
#include "services/ads_analytics/ads/base_ads.h"

namespace qm {

void BaseAds::InitAdsNetWork(IAdsListener& listener) {
    adsListener = &listener;
    validated = true;
    sdkInitialized = false;
    isBannerLoaded = false;
}

void BaseAds::LoadBannerInternal(BannerShowMode mode) {
    ShowBannerBot(mode == BannerShowMode::BOT_ONLY || mode == BannerShowMode::DUAL);
    ShowBannerTop(mode == BannerShowMode::TOP_ONLY || mode == BannerShowMode::DUAL);
}

}  // namespace qm
