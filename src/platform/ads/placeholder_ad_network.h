#pragma once

#include <set>

#include "engine/base/ordered_map.h"
#include "platform/ads/ad_network.h"

namespace qm {

class PlaceholderAd;

// Stands in for an ad network: every unit has an ad, which is a card that says it is none, and earns nothing.
class PlaceholderAdNetwork final : public AdNetwork {
public:
    static PlaceholderAdNetwork& Instance();

    void Initialize(const Account& account, Callback<const std::string&> onReady) override;
    void Load(AdType format, const std::string& unit) override;
    bool IsReady(AdType format, const std::string& unit) const override;
    void Show(AdType format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerAnchor anchor) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;
    void DestroyBanner(const std::string& unit) override;

    // To try the game against a network in trouble.
    bool failsToLoad = false;
    bool failsToDisplay = false;

private:
    void Report(AdReport::Kind kind, AdType format, const std::string& unit);
    void FinishLoad(AdType format, const std::string& unit);
    void Display(AdType format, const std::string& unit);

    std::set<std::pair<AdType, std::string>> loaded;
    OrderedMap<std::string, Ref<Node>> banners;
    Ref<PlaceholderAd> card;
};

}  // namespace qm
