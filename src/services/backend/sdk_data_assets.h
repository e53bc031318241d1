#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace qm {

// What this build tells the ad network about itself. An empty unit switches its kind of ad off.
class SDKDataAssets : public SingletonScriptableObject<SDKDataAssets> {
public:
    void Describe(Fields& fields) override;

    std::string MaxSdkKey;
    std::string MAXRewardedAdUnitId;
    std::string MAXInterstitialAdUnitId;
    std::string MAXAppOpenAdUnitId;
    std::vector<int> bannerPositionList;
    std::vector<std::string> bannerIDList;
};

}  // namespace qm
