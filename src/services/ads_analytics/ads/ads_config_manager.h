#pragma once

#include <optional>

#include "core/singleton.h"
#include "services/ads_analytics/ads/ads_config_data.h"

namespace qm {

// Decides whether an ad may show now, by the backend's configuration; failing that by the last one kept, and
// failing that by a built-in one.
class AdsConfigManager final : public SingletonScriptableObject<AdsConfigManager> {
public:
    void Describe(Fields& fields) override;

    void LoadAudienceDataFromServer();
    // Applies and keeps a configuration; false, with nothing changed, when the text is not one.
    bool LoadAdsConfigData(std::string_view text);
    bool isInitialized() const { return data.has_value(); }

    // `position` is the name of an interstitial's position.
    bool CheckShowAds(AdType type, std::string_view position = {});
    void SetLastTimeWatch(AdType type);
    // The set for the player's progress; the built-in one when the configuration has none.
    AdsPositionConfig GetCurrentAdsConfig() const;

private:
    // As LoadAdsConfigData, with the text read already.
    bool UseAdsConfig(std::string_view text, std::optional<AdsConfigData> config);
    void LoadAudienceDataFromLocal();
    void SetAdsConfig(AdsConfigData config);
    bool CheckReachIntersAds(const AdsPositionConfig& set, std::string_view position) const;

    // The built-in set; the times are seconds.
    std::vector<InterstitialPositionType> defaultIntersPositions;
    int defaultInterDelay = 20;
    FirstDelayType firstDelayType = FirstDelayType::Sec;
    int firstDelay = 15;
    int rewardDelay = 0;
    int rewardInterDelay = 10;

    std::optional<AdsConfigData> data;
    int reLoadConfigCount = 0;
    double timeInit = 0;
    double lastTimeWatchInter = 0;
    double lastTimeWatchReward = 0;
};

}  // namespace qm
