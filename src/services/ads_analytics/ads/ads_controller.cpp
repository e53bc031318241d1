/*
 * Takes requests for ads, checks them against the rules and passes them to the first network in
 * the list. An accepted full-screen request waits in onScreen with busy raised; the network
 * reports back through the listener methods, which take the request out and run its callbacks a
 * moment later. OnAdsClose lowers busy afterwards. InitAllAdsNetwork has to run first, as an empty
 * list refuses interstitials and videos.
 */
#include "services/ads_analytics/ads/ads_controller.h"

#include <algorithm>

#include "core/coroutine_helper.h"
#include "platform/device.h"
#include "platform/later.h"
#include "services/ads_analytics/ads/ads_common.h"
#include "services/ads_analytics/ads/ads_config_manager.h"
#include "services/ads_analytics/ads/max_instances.h"
#include "services/ads_analytics/analytics/game_analytics_v2.h"
#include "services/backend/remote_config_manager.h"

namespace qm {
namespace {

// Both are real time: ads are mostly asked for while the battle stands still.
constexpr double kOutcomeDelay = 0.05;
constexpr double kBusyAfterClose = 1;

constexpr std::string_view kSource = "AdsController";
constexpr std::string_view kBusy = "AdsController_Other ads showing!";
constexpr const char* kNotStarted = "AdsController mediation error ";

// Any type but these two ends in Fail, so a new mediation needs a branch here before it is put in
// mediationList.
std::unique_ptr<BaseAds> MakeNetwork(MediationType type) {
    if (type == MediationType::MaxApplovin) return std::make_unique<MaxInstances>();
    if (type == MediationType::IronSource) return std::make_unique<BaseAds>("ironsource");
    Fail("the mediation {} is not supported", ToString(type));
}

}  // namespace

QM_REGISTER(AdsController);

void AdsController::Describe(Fields& fields) {
    fields.Add("mediationList", mediationList);
    fields.Add("requireConsent", requireConsent);
    fields.Add("bannerShowMode", bannerShowMode);
    fields.Add("networkConfig", networkConfig);
}

void AdsController::InitAllAdsNetwork() {
    // A repeated call does nothing, so the mode below is read once and later remote changes do not
    // reach it.
    if (!adsNetworksList.empty()) return;
    loadConfigMode = ToInt(RemoteConfigManager::GetDouble(StringConstants::RC_CONFIG_METHOD_SETTING, 0));
    // Built aside and moved in whole, so a type that MakeNetwork refuses leaves no half-filled
    // list behind.
    std::vector<std::unique_ptr<BaseAds>> networks;
    for (const MediationType type : mediationList) networks.push_back(MakeNetwork(type));
    adsNetworksList = std::move(networks);
    CoroutineHelper::Instance()->StartCoroutineCustom(StartNetworks());
}

// The loop is suspended between networks while it walks the list, so the list must not change
// after InitAllAdsNetwork has filled it.
Routine AdsController::StartNetworks() {
    for (const std::unique_ptr<BaseAds>& network : adsNetworksList) {
        network->InitAdsNetWork(*this);
        // A network that never reports itself initialized holds back those after it while consent
        // is required.
        if (requireConsent) co_await Until([&] { return network->sdkInitialized; });
    }
}

// True for an empty list as well, which is why OnAllSdkInitialized tests for that separately.
bool AdsController::CheckAllSdkInitialized() const {
    return std::ranges::all_of(adsNetworksList, [](const auto& network) { return network->sdkInitialized; });
}

void AdsController::SetAdsNetworkIndex(int index) {
    // With two networks and the cursor at 0, setting 0 gives 1; setting 1 then gives 2, which is
    // out of range and wraps to 0.
    if (index == adsNetIndex) ++index;
    adsNetIndex = index >= 0 && index < Count(adsNetworksList) ? index : 0;
}

std::string AdsController::getLogPositon(AdType type) const {
    return type == AdType::interstitial || type == AdType::rewarded_video ? GetAdsPosition(type) : "others";
}

std::string AdsController::GetAdsPosition(AdType type) const {
    if (type == AdType::rewarded_video) return ToString(currentRewardPosition);
    if (type == AdType::interstitial) return ToString(currentInterPosition);
    return type == AdType::banner ? ToString(BannerPositionType::None) : ToString(type);
}

// ---- Requests

void AdsController::ShowInterstitial(Action done, InterstitialPositionType position) {
    // The same action stands for both outcomes, so it runs once whichever comes.
    ShowInterstitial(done, done, position);
}

void AdsController::ShowInterstitial(Action showFailed, Action closed, InterstitialPositionType position) {
    // Request holds a Callback<bool> for both formats, so the plain action is wrapped under its
    // own owner; interstitials pass false.
    const Request request{std::move(showFailed), {closed.owner(), closed}};
    if (busy) return FailInterstitial(request, kBusy);
    // Set after the busy test, so a refused request does not rename the ad that is up, and before
    // CanShowInterstitial, which reads it.
    currentInterPosition = position;
    // With ads removed the request succeeds without an ad. It goes through onScreen because
    // OnInterstitialSuccess takes it from there, and busy stays down since no network will report
    // a close.
    if (AreAdsRemoved()) {
        onScreen = request;
        return OnInterstitialSuccess(kSource);
    }

    const std::string place = ToString(position);
    GameAnalyticsV2::LogAdsShowRequest(place, AdType::interstitial);
    if (!CanShowInterstitial())
        return FailInterstitial(request, "AdsController Not met audience requirement " + place);
    // A request that did not start never enters onScreen; its callbacks go straight to the failure
    // path.
    if (!adsNetworksList.front()->ShowInterstitial()) return FailInterstitial(request, kNotStarted + place);
    onScreen = request;
    busy = true;
}

void AdsController::ShowRewardedVideo(Callback<bool> closed, RewardedPositionType position) {
    // A failure runs only the empty showFailed here, so a caller that has to hear of one uses the
    // other overload.
    ShowRewardedVideo({}, std::move(closed), position);
}

// Removed ads are not tested, so videos stay on offer to players who have them removed.
// CanShowReward also guarantees that the list has a first network.
void AdsController::ShowRewardedVideo(Action showFailed, Callback<bool> closed,
                                      RewardedPositionType position) {
    const Request request{std::move(showFailed), std::move(closed)};
    if (busy) return FailRewarded(request, kBusy);
    currentRewardPosition = position;

    const std::string place = ToString(position);
    GameAnalyticsV2::LogAdsShowRequest(place, AdType::rewarded_video);
    if (!Device::IsReachable()) return FailRewarded(request, "AdsController_Check internet connection!");
    if (!CanShowReward()) return FailRewarded(request, "AdsController_Cant show reward!");
    if (!adsNetworksList.front()->ShowRewardedVideo()) return FailRewarded(request, kNotStarted + place);
    onScreen = request;
    busy = true;
}

void AdsController::ShowAppOpenAd() {
    // An app-open ad raises neither busy nor onScreen; it only gives way to an ad that is up.
    const bool allowed = !busy && !AreAdsRemoved() && Device::IsReachable() && !adsNetworksList.empty();
    if (allowed) adsNetworksList.front()->ShowOpenAdIfAvailable();
}

bool AdsController::IsRewardedVideoAvailable() const {
    return !adsNetworksList.empty() && adsNetworksList.front()->IsRewardedVideoAvailable();
}

bool AdsController::IsOpenAdHasLoaded() const {
    return !adsNetworksList.empty() && adsNetworksList.front()->IsOpenAdsHasLoaded();
}

// ---- Rules

bool AdsController::UsesServerRules() const {
    // A mode outside 0 to NONE, such as -1, hands the spacing to networkConfig.
    return loadConfigMode >= 0 && loadConfigMode <= static_cast<int>(GettingConfigMethod::NONE);
}

// More than a query, so it belongs once in each request: ShouldShowInterstitial spends its note of
// the last video, and CheckShowAds may send for a configuration. The order matters too, as the
// note is left alone until the delay from the first open has passed.
bool AdsController::CanShowInterstitial() {
    if (adsNetworksList.empty() || !Device::IsReachable()) return false;
    if (!UsesServerRules())
        return networkConfig.CanShowInterFromFirstOpen() && networkConfig.ShouldShowInterstitial();
    return AdsConfigManager::Instance().CheckShowAds(AdType::interstitial, ToString(currentInterPosition));
}

bool AdsController::CanShowReward() {
    if (adsNetworksList.empty()) return false;
    return !UsesServerRules() || AdsConfigManager::Instance().CheckShowAds(AdType::rewarded_video);
}

// Written to the side that the checks read, by the same switch; otherwise the intervals would
// never start.
void AdsController::RecordWatch(AdType type) {
    if (UsesServerRules()) {
        AdsConfigManager::Instance().SetLastTimeWatch(type);
    } else {
        networkConfig.SetLastTimeWatch(type);
    }
}

// ---- Outcomes

AdsController::Request AdsController::TakeRequest() {
    // Emptying onScreen means that a second report for the same ad finds an empty request and
    // cannot run the callbacks twice.
    return std::exchange(onScreen, std::nullopt).value_or(Request{});
}

void AdsController::OnInterstitialSuccess(std::string_view source) {
    Log::Info("OnInterstitialSuccess {}", source);
    RecordWatch(AdType::interstitial);
    // The request is taken now, not when the delay ends, so one made in between keeps its own
    // callbacks. The caller hears before the listeners of the signal do.
    const auto deliver = [this, request = TakeRequest()] {
        request.closed(false);
        OnIntersAdsClose.Emit();
    };
    Later({this, deliver}, kOutcomeDelay);
}

// The watch is recorded even when no reward was earned, so a video closed early also starts the
// delays.
void AdsController::OnRewardedAdsClose(std::string_view source, bool gotRewarded) {
    Log::Info("OnRewardedAdsClose {} gotRewarded {}", source, gotRewarded);
    RecordWatch(AdType::rewarded_video);
    const auto deliver = [this, gotRewarded, request = TakeRequest()] {
        request.closed(gotRewarded);
        OnRewardAdsClose.Emit(gotRewarded);
    };
    Later({this, deliver}, kOutcomeDelay);
}

void AdsController::OnInterstitialFail(std::string_view failure) {
    FailInterstitial(TakeRequest(), failure);
}

void AdsController::OnRewardedAdsFail(std::string_view failure) {
    FailRewarded(TakeRequest(), failure);
}

// The signal goes out on failure too, so its listeners hear the end of each request. No watch is
// recorded, so a failure starts no interval.
void AdsController::FailInterstitial(const Request& request, std::string_view failure) {
    Log::Info("OnInterstitialFail {}", failure);
    const auto deliver = [this, request] {
        request.showFailed();
        OnIntersAdsClose.Emit();
    };
    Later({this, deliver}, kOutcomeDelay);
}

// Unlike a failed interstitial, this emits no signal; only the request's own callback hears of it.
void AdsController::FailRewarded(const Request& request, std::string_view failure) {
    Log::Info("OnRewardedAdsFail {}", failure);
    Later(request.showFailed, kOutcomeDelay);
}

// Nothing else lowers busy. If an app-open ad closes and an interstitial starts half a second
// later, onScreen is filled when the second is over and busy stays up. For other ads the outcome
// has to be reported before then, as TakeRequest is what empties onScreen.
void AdsController::OnAdsClose() {
    // An app-open ad does not hold the flag, so another ad may be up by the time its close is forgotten.
    Later({this, [this] { busy = onScreen.has_value(); }}, kBusyAfterClose);
}

// ---- Banners

BaseAds* AdsController::FirstValidated() const {
    // Null when no network is validated yet, and the banner calls then do nothing.
    const auto found =
        std::ranges::find_if(adsNetworksList, [](const auto& network) { return network->validated; });
    return found == adsNetworksList.end() ? nullptr : found->get();
}

// The mode is kept even with no network to show it, and OnAllSdkInitialized starts the banner with
// it later.
void AdsController::ShowBanner(bool visible, BannerShowMode mode) {
    bannerShowMode = visible && !AreAdsRemoved() ? mode : BannerShowMode::NONE;
    if (BaseAds* network = FirstValidated()) network->LoadBannerInternal(bannerShowMode);
}

void AdsController::ShowBannerBot(bool visible) {
    if (BaseAds* network = FirstValidated()) network->ShowBannerBot(visible);
}

void AdsController::ShowBannerTop(bool visible) {
    if (BaseAds* network = FirstValidated()) network->ShowBannerTop(visible);
}

// Goes to the first network, whether or not it is the validated one that the show calls use.
void AdsController::DestroyBanner() {
    if (!adsNetworksList.empty()) adsNetworksList.front()->DestroyBanner();
}

void AdsController::TurnOffBanner() {
    if (IsShowBanner()) ShowBannerBot(false);
}

bool AdsController::IsShowBanner() const {
    return std::ranges::any_of(adsNetworksList, [](const auto& network) { return network->isBannerLoaded; });
}

// Reports that come before the last network is ready do nothing, so the banner starts once all of
// them are.
void AdsController::OnAllSdkInitialized(std::string_view /*source*/) {
    if (CheckAllSdkInitialized() && !adsNetworksList.empty())
        adsNetworksList.front()->InitBanner(bannerShowMode);
}

// Only the first failure moves the banner to the second network; the exchange makes later ones do
// nothing.
void AdsController::OnBannerLoadFail(std::string_view /*source*/) {
    if (!std::exchange(recallBanner, true) && adsNetworksList.size() > 1)
        adsNetworksList[1]->InitBanner(bannerShowMode);
}

}  // namespace qm
