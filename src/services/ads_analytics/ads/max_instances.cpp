/*
 * Runs a mediated ad network for three full-screen formats and two groups of banners. Starting it
 * reads the unit ids, connects to the network's reports and only then initializes it; when the
 * network answers, banners are created and the first loads go out. From there the reports drive
 * everything: each one is logged, then moves the slot of its format through loading, ready,
 * showing and ended, and an end or a failure schedules the next load. The listener has to outlive
 * this object's use of it, as every ad description asks it for a position.
 */
#include "services/ads_analytics/ads/max_instances.h"

#include "engine/base/log.h"
#include "platform/later.h"
#include "services/ads_analytics/ads/ads_common.h"
#include "services/ads_analytics/analytics/game_analytics_v2.h"
#include "services/backend/sdk_data_assets.h"
#include "services/backend/sdk_player_prefs.h"
#include "services/backend/string_constants.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

using enum AdReport::Kind;

constexpr double kReloadSeconds = 0.2;
constexpr int kMaxDoublings = 6;
constexpr int kMaxBannerDoublings = 3;

// The wait doubles with each failure in a row up to a cap: 1 failure gives 2 seconds, 2 give 4,
// and with a cap of 6 the sixth and later ones give 64. The cap also keeps the shift within the
// range of an int.
double RetrySeconds(int failures, int maxDoublings) {
    return 1 << std::min(failures, maxDoublings);
}

// The player's id once there is one, else the id kept locally, else an empty text.
std::string UserId() {
    using namespace VexmoorPlayerPrefs;
    return PlayerId() == kNoPlayer ? PlayerIDLocal().value_or("") : std::to_string(PlayerId());
}

}  // namespace

void MaxInstances::InitAdsNetWork(IAdsListener& listener) {
    BaseAds::InitAdsNetWork(listener);
    const SDKDataAssets& assets = SDKDataAssets::Instance();
    interstitial.unit = assets.MAXInterstitialAdUnitId;
    rewarded.unit = assets.MAXRewardedAdUnitId;
    appOpen.unit = assets.MAXAppOpenAdUnitId;
    InitBannerDictionary();

    AdNetwork& network = AdNetwork::Current();
    // Connected before the network is initialized, so that no report can come before there is
    // someone to hear it.
    network.onReport.Connect(this, &MaxInstances::OnReport);
    network.Initialize(
        {.key = assets.MaxSdkKey,
         .userId = UserId(),
         .hasConsent = SDKPlayerPrefs::GetBoolean(StringConstants::PREF_VEXMOOR_CONSENT, true)},
        {this, &MaxInstances::OnSdkReady});
}

// Runs when the network has started. The country is kept for the revenue events. With ads removed,
// banners and interstitials are left out, while rewarded videos are still loaded.
void MaxInstances::OnSdkReady(const std::string& country) {
    countryCode = country;
    InitBanner(adsListener->GetBannerShowMode());
    if (!AreAdsRemoved()) Load(interstitial);
    Load(rewarded);
    Load(appOpen);
    sdkInitialized = true;
}

// ---- Full-screen ads

bool MaxInstances::IsReady(const Slot& slot) const {
    return AdNetwork::Current().IsReady(slot.format, slot.unit);
}

// Asks for one ad unless the slot has no unit or is busy. Since the state is tested here, callers
// may ask at any time: a delayed retry that finds an ad loading or ready does nothing.
void MaxInstances::Load(Slot& slot) {
    if (slot.unit.empty()) return;
    // An app-open ad may be fetched while one shows; the other formats wait for theirs to close.
    const char* reason = slot.showing && slot.format != AdType::app_open ? "one is showing"
                         : slot.loading                                   ? "one is loading"
                         : IsReady(slot)                                  ? "one is ready"
                                                                          : nullptr;
    if (reason != nullptr) return Log::Info("no {} ad is loaded while {}", ToString(slot.format), reason);
    // Set before the request, so that an answer arriving within the call is not overwritten and
    // the slot left loading for good.
    slot.loading = true;
    AdNetwork::Current().Load(slot.format, slot.unit);
    GameAnalyticsV2::LogAdsRequest(DescriptionOf(slot.format));
}

// The slot is captured by reference and used after the delay, so it must be one of this object's
// own members.
void MaxInstances::LoadAfter(Slot& slot, double seconds) {
    Later({this, [this, &slot] { Load(slot); }}, seconds);
}

bool MaxInstances::Show(Slot& slot) {
    if (!IsReady(slot)) {
        if (slot.format == AdType::interstitial) Log::Info("Inter is Not Ready {}", GetSource());
        if (slot.format == AdType::rewarded_video) Log::Info("RewadedVideo is Not Ready {}", GetSource());
        return false;
    }
    AdNetwork::Current().Show(slot.format, slot.unit);
    return true;
}

bool MaxInstances::ShowRewardedVideo() {
    // A reward left from the previous video would otherwise pay for this one, even if the player
    // skips it.
    gotRewarded = false;
    return Show(rewarded);
}

bool MaxInstances::ShowOpenAdIfAvailable() {
    if (AreAdsRemoved()) return false;
    if (!Show(appOpen)) {
        // After a failure a retry is on its way already.
        if (sdkInitialized && appOpen.failures == 0) Load(appOpen);
        return false;
    }
    GameAnalyticsV2::LogAdsShowRequest(adsListener->GetAdsPosition(AdType::app_open), AdType::app_open);
    return true;
}

// ---- Reports

AdDescription MaxInstances::DescriptionOf(AdType format) const {
    return {.mediation = GetSource(), .format = format, .position = adsListener->GetAdsPosition(format)};
}

// Logs the report for analytics first and then hands it to the banners or to the one slot of its
// format.
void MaxInstances::OnReport(const AdReport& report) {
    AdDescription ad = DescriptionOf(report.format);
    ad.network = report.network;
    ad.unitName = report.unit;
    ad.placement = report.placement;
    if (report.kind == Loaded) GameAnalyticsV2::LogAdsLoaded(ad);
    // The network reports clicks on the other formats too, but only these two are counted.
    if (report.kind == Clicked && (report.format == AdType::rewarded_video || report.format == AdType::app_open))
        GameAnalyticsV2::LogAdsClick(ad);
    if (report.kind == RevenuePaid) GameAnalyticsV2::LogAdsImpression(ad, report.revenue, countryCode, "USD");
    if (report.kind == LoadFailed || report.kind == DisplayFailed)
        Log::Info("the {} ad failed with error {}", ToString(report.format), report.errorCode);

    if (report.format == AdType::banner) return OnBannerReport(report);
    for (Slot* slot : {&interstitial, &rewarded, &appOpen}) {
        if (slot->format == report.format) OnSlotReport(*slot, report);
    }
}

// Loads and showings are tracked apart, because an app-open ad can be loading while another shows.
// A failed load raises the count and sets the retry: after the third in a row it comes in 8
// seconds. A successful load sets the count back to 0.
void MaxInstances::OnSlotReport(Slot& slot, const AdReport& report) {
    if (report.kind == Loaded || report.kind == LoadFailed) {
        slot.loading = false;
        slot.failures = report.kind == Loaded ? 0 : slot.failures + 1;
        if (slot.failures > 0) LoadAfter(slot, RetrySeconds(slot.failures, kMaxDoublings));
        // A failure counts as well, so whoever waits for the first attempt is not held up by a
        // network with no ad to give.
        if (slot.format == AdType::app_open) openAdHasLoaded = true;
    }
    if (report.kind == Rewarded) gotRewarded = true;
    if (report.kind == Displayed) slot.showing = true;
    if (report.kind == Hidden || report.kind == DisplayFailed) {
        // Cleared before the end is handled, as Load refuses an interstitial or a rewarded video
        // whose slot still shows.
        slot.showing = false;
        OnEnded(slot, report.kind == Hidden);
    }
}

// Tells the listener how the ad ended, first by the call for its format and then by OnAdsClose,
// and schedules the next load. The reward is passed on as it stands at this moment, so it has to
// be reported before the video is hidden.
void MaxInstances::OnEnded(Slot& slot, bool wasShown) {
    if (slot.format == AdType::app_open) {
        adsListener->OnOpenAdsClose();
    } else if (slot.format == AdType::rewarded_video) {
        wasShown ? adsListener->OnRewardedAdsClose(GetSource(), gotRewarded)
                 : adsListener->OnRewardedAdsFail(GetSource() + "_RewardedVideoAdShowFailed");
    } else {
        wasShown ? adsListener->OnInterstitialSuccess(GetSource())
                 : adsListener->OnInterstitialFail(GetSource() + " InterstitialAdShowFailed");
    }
    adsListener->OnAdsClose();
    LoadAfter(slot, slot.format == AdType::app_open ? 0 : kReloadSeconds);
}

// Keeps the banner state and, for a network without a fallback, retries after 2, 4 and then 8
// seconds for as long as loads fail. The retry sets the visibility of the banners again by the
// mode in force at that time; it creates none.
void MaxInstances::OnBannerReport(const AdReport& report) {
    if (report.kind == Loaded) {
        isBannerLoaded = true;
        bannerFailures = 0;
    } else if (report.kind == RevenuePaid) {
        GameAnalyticsV2::LogAdsShowRequest(adsListener->GetAdsPosition(AdType::banner), AdType::banner);
    } else if (report.kind == LoadFailed) {
        isBannerLoaded = false;
        adsListener->OnBannerLoadFail(GetSource());
        if (!isUniqueBaseAds) return;
        Later({this, [this] { LoadBannerInternal(adsListener->GetBannerShowMode()); }},
              RetrySeconds(++bannerFailures, kMaxBannerDoublings));
    }
}

// ---- Banners

void MaxInstances::InitBannerDictionary() {
    const SDKDataAssets& assets = SDKDataAssets::Instance();
    // The two lists run in parallel: the position at i takes the id at i.
    for (int i = 0; i < Count(assets.bannerPositionList); ++i) {
        const auto anchor = static_cast<BannerAnchor>(assets.bannerPositionList[i]);
        if (anchor < BannerAnchor::TopLeft || anchor > BannerAnchor::BottomRight)
            Fail("there is no banner anchor {}", ToString(anchor));
        // The split relies on the order of the enum, with the top anchors up to TopRight and the
        // bottom ones from BottomLeft on.
        if (anchor <= BannerAnchor::TopRight) topBannerDict[anchor] = assets.bannerIDList.at(i);
        if (anchor >= BannerAnchor::BottomLeft) botBannerDict[anchor] = assets.bannerIDList.at(i);
    }
}

void MaxInstances::InitBanner(BannerShowMode) {
    // The flag is touched only when ads are not removed, so a call made while they are does not
    // use up the single creation.
    if (!AreAdsRemoved() && !std::exchange(loadBannerCalled, true)) CreateAllBanner();
}

void MaxInstances::CreateAllBanner() {
    for (const BannerUnits* banners : {&topBannerDict, &botBannerDict}) {
        for (const auto& [anchor, unit] : *banners) {
            AdNetwork::Current().CreateBanner(unit, anchor);
            GameAnalyticsV2::LogAdsRequest(DescriptionOf(AdType::banner));
        }
    }
}

// Passes over both tests of InitBanner, ads removed and banners already created, and shows top and
// bottom together.
void MaxInstances::ForceCreateBanner() {
    CreateAllBanner();
    LoadBannerInternal(BannerShowMode::DUAL);
}

// The unit ids stay in the dictionaries and loadBannerCalled stays set, so afterwards
// ForceCreateBanner can bring the banners back but InitBanner cannot.
void MaxInstances::DestroyBanner() {
    for (const BannerUnits* banners : {&topBannerDict, &botBannerDict}) {
        for (const auto& [anchor, unit] : *banners) AdNetwork::Current().DestroyBanner(unit);
    }
}

void MaxInstances::SetVisible(const BannerUnits& banners, bool visible) {
    for (const auto& [anchor, unit] : banners) AdNetwork::Current().SetBannerVisible(unit, visible);
}

}  // namespace qm
