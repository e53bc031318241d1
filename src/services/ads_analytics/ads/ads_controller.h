#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "services/ads_analytics/ads/ads_networks_config.h"
#include "services/ads_analytics/ads/base_ads.h"

namespace qm {

// The one way to show advertising. A request never blocks, and ends in exactly one of its two callbacks, in a
// later frame and at any time scale. Interstitials are asked for through AdsShowCondition.
class AdsController final : public SingletonScriptableObject<AdsController>, public IAdsListener {
public:
    void Describe(Fields& fields) override;

    void InitAllAdsNetwork();
    bool CheckAllSdkInitialized() const;
    // A cursor for taking the networks in turn: setting it to where it stands moves it on.
    int adsNetworkIndex() const { return adsNetIndex; }
    void SetAdsNetworkIndex(int index);
    // The position of the latest request of a full-screen format, and "others" for the rest.
    std::string getLogPositon(AdType type) const;

    void ShowInterstitial(Action showFailed, Action closed, InterstitialPositionType position);
    void ShowInterstitial(Action done, InterstitialPositionType position);
    // `closed` is told whether the reward was earned.
    void ShowRewardedVideo(Action showFailed, Callback<bool> closed, RewardedPositionType position);
    void ShowRewardedVideo(Callback<bool> closed, RewardedPositionType position);
    bool IsRewardedVideoAvailable() const;
    void ShowAppOpenAd();
    bool IsOpenAdHasLoaded() const;
    // An interstitial or a video is up, or was a moment ago.
    bool isShowing() const { return busy; }

    void ShowBanner(bool visible, BannerShowMode mode);
    void ShowBannerBot(bool visible);
    void ShowBannerTop(bool visible);
    void DestroyBanner();
    void TurnOffBanner();
    bool IsShowBanner() const;

    void OnInterstitialSuccess(std::string_view source) override;
    void OnInterstitialFail(std::string_view failure) override;
    void OnRewardedAdsClose(std::string_view source, bool gotRewarded) override;
    void OnRewardedAdsFail(std::string_view failure) override;
    void OnBannerLoadFail(std::string_view source) override;
    void OnOpenAdsClose() override { OnAppOpenAdsClose.Emit(); }
    void OnAdsClose() override;
    void OnAllSdkInitialized(std::string_view source) override;
    BannerShowMode GetBannerShowMode() const override { return bannerShowMode; }
    std::string GetAdsPosition(AdType type) const override;

    Signal<bool> OnRewardAdsClose;
    Signal<> OnIntersAdsClose;
    Signal<> OnAppOpenAdsClose;

private:
    // The callbacks travel with their request, so that no later one can take or lose its outcome.
    struct Request {
        Action showFailed;
        Callback<bool> closed;
    };

    Routine StartNetworks();
    BaseAds* FirstValidated() const;
    bool UsesServerRules() const;
    bool CanShowInterstitial();
    bool CanShowReward();
    void RecordWatch(AdType type);
    void FailInterstitial(const Request& request, std::string_view failure);
    void FailRewarded(const Request& request, std::string_view failure);
    Request TakeRequest();

    std::vector<MediationType> mediationList{MediationType::MaxApplovin};
    bool requireConsent = true;  // The networks start one after another, since each may ask for it.
    BannerShowMode bannerShowMode = BannerShowMode::NONE;
    AdsNetworksConfig networkConfig;

    std::vector<std::unique_ptr<BaseAds>> adsNetworksList;  // The first one shows.
    int adsNetIndex = 0;
    int loadConfigMode = 0;
    InterstitialPositionType currentInterPosition = InterstitialPositionType::None;
    RewardedPositionType currentRewardPosition = RewardedPositionType::None;
    std::optional<Request> onScreen;
    bool busy = false;
    bool recallBanner = false;
};

}  // namespace qm
