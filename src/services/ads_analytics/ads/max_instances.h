#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "services/ads_analytics/ads/base_ads.h"

namespace qm {

struct AdDescription;

// The network that every ad goes through. It keeps one ad of each full-screen format loaded, retries failed
// loads with growing delays, and tells its listener and analytics what happens.
class MaxInstances final : public BaseAds {
public:
    MaxInstances() : BaseAds("maxapplovin") {}

    void InitAdsNetWork(IAdsListener& listener) override;
    void InitBanner(BannerShowMode mode) override;

    bool IsInterstitialAvailable() const override { return IsReady(interstitial); }
    bool IsRewardedVideoAvailable() const override { return IsReady(rewarded); }
    bool IsOpenAdsHasLoaded() const override { return openAdHasLoaded; }
    bool ShowInterstitial() override { return Show(interstitial); }
    bool ShowRewardedVideo() override;
    bool ShowOpenAdIfAvailable() override;

    void ShowBannerBot(bool visible) override { SetVisible(botBannerDict, visible); }
    void ShowBannerTop(bool visible) override { SetVisible(topBannerDict, visible); }
    void DestroyBanner() override;
    void ForceCreateBanner() override;

private:
    // A full-screen format on its round: loading, ready, showing, and loading again.
    struct Slot {
        AdType format;
        std::string unit = {};
        bool loading = false;
        bool showing = false;
        int failures = 0;  // Of loads, in a row.
    };
    using BannerUnits = OrderedMap<BannerAnchor, std::string>;

    void InitBannerDictionary();
    void OnSdkReady(const std::string& country);
    bool IsReady(const Slot& slot) const;
    void Load(Slot& slot);
    void LoadAfter(Slot& slot, double seconds);
    bool Show(Slot& slot);
    void CreateAllBanner();
    static void SetVisible(const BannerUnits& banners, bool visible);

    void OnReport(const AdReport& report);
    void OnBannerReport(const AdReport& report);
    void OnSlotReport(Slot& slot, const AdReport& report);
    void OnEnded(Slot& slot, bool wasShown);
    AdDescription DescriptionOf(AdType format) const;

    Slot interstitial{AdType::interstitial};
    Slot rewarded{AdType::rewarded_video};
    Slot appOpen{AdType::app_open};
    bool gotRewarded = false;
    bool openAdHasLoaded = false;

    BannerUnits topBannerDict;
    BannerUnits botBannerDict;
    bool loadBannerCalled = false;
    int bannerFailures = 0;

    std::string countryCode;
};

}  // namespace qm
