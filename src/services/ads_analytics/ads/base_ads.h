#pragma once

#include <string>
#include <string_view>

#include "services/ads_analytics/ads/ad_types.h"

namespace qm {

// What a network tells, and asks of, whoever runs it.
class IAdsListener {
public:
    virtual ~IAdsListener() = default;

    virtual void OnInterstitialSuccess(std::string_view source) = 0;
    virtual void OnInterstitialFail(std::string_view failure) = 0;
    virtual void OnRewardedAdsClose(std::string_view source, bool gotRewarded) = 0;
    virtual void OnRewardedAdsFail(std::string_view failure) = 0;
    virtual void OnBannerLoadFail(std::string_view source) = 0;
    virtual void OnOpenAdsClose() = 0;
    // Follows the close or the failure of any full-screen ad.
    virtual void OnAdsClose() = 0;
    virtual void OnAllSdkInitialized(std::string_view source) = 0;
    virtual BannerShowMode GetBannerShowMode() const = 0;
    virtual std::string GetAdsPosition(AdType type) const = 0;
};

// One ad network. As it stands it is a network with no service behind it, which never starts and shows
// nothing.
class BaseAds : public Object {
public:
    explicit BaseAds(std::string source) : source(std::move(source)) {}

    const std::string& GetSource() const { return source; }

    virtual void InitAdsNetWork(IAdsListener& listener);
    virtual void InitBanner(BannerShowMode) {}

    virtual bool IsInterstitialAvailable() const { return false; }
    virtual bool IsRewardedVideoAvailable() const { return false; }
    // The first attempt to load an app-open ad is over, with or without one.
    virtual bool IsOpenAdsHasLoaded() const { return true; }

    // Each answers whether an ad has started; if so, the listener will hear of its end.
    virtual bool ShowInterstitial() { return false; }
    virtual bool ShowRewardedVideo() { return false; }
    virtual bool ShowOpenAdIfAvailable() { return false; }

    virtual void ShowBannerBot(bool /*visible*/) {}
    virtual void ShowBannerTop(bool /*visible*/) {}
    virtual void DestroyBanner() {}
    virtual void ForceCreateBanner() {}
    // Shows the banners that the mode names, and hides the others.
    void LoadBannerInternal(BannerShowMode mode);
    // A network with no other to fall back on retries its banners.
    void SetUniqueAds(bool unique) { isUniqueBaseAds = unique; }

    bool validated = false;  // It has been told to start.
    bool sdkInitialized = false;
    bool isBannerLoaded = false;

protected:
    IAdsListener* adsListener = nullptr;
    bool isUniqueBaseAds = false;

private:
    std::string source;
};

}  // namespace qm
