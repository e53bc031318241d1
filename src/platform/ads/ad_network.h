#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/signal.h"

namespace qm {

// The member names are sent to analytics as the ad's format.
QM_ENUM(AdType, rewarded_video, interstitial, banner, native, app_open, mrec);
QM_ENUM(BannerAnchor, TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter,
        BottomRight);

// Something that has happened to an ad.
struct AdReport {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, Rewarded, Hidden };

    Kind kind;
    AdType format;
    std::string unit;
    std::string network;
    std::string placement = {};
    double revenue = 0;
    int errorCode = 0;
};

// The service that supplies advertisements. Reports come in later frames, and every `Show` ends in exactly
// one of DisplayFailed and Hidden.
class AdNetwork : public Object {
public:
    struct Account {
        std::string key;
        std::string userId;
        bool hasConsent = true;
    };

    static AdNetwork& Current();

    // `onReady` is given the device's country code.
    virtual void Initialize(const Account& account, Callback<const std::string&> onReady) = 0;

    // The full-screen formats.
    virtual void Load(AdType format, const std::string& unit) = 0;
    virtual bool IsReady(AdType format, const std::string& unit) const = 0;
    virtual void Show(AdType format, const std::string& unit) = 0;

    // A new banner is hidden.
    virtual void CreateBanner(const std::string& unit, BannerAnchor anchor) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    Signal<const AdReport&> onReport;
};

}  // namespace qm
