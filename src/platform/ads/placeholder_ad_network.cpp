/*
 * Stands in for an ad service by showing cards and banners from the game's resources and reporting
 * what became of them. Load leads to an entry in `loaded`, Show takes it out again, and the card's
 * onClosed brings the final reports. The answers go through Later, so a caller isn't called back
 * in the middle of its own request.
 */
#include "platform/ads/placeholder_ad_network.h"

#include "engine/prelude.h"
#include "platform/ads/placeholder_ad.h"
#include "platform/device.h"
#include "platform/later.h"

namespace qm {

using enum AdReport::Kind;

AdNetwork& AdNetwork::Current() {
    return PlaceholderAdNetwork::Instance();
}

PlaceholderAdNetwork& PlaceholderAdNetwork::Instance() {
    return RunState<PlaceholderAdNetwork>();
}

void PlaceholderAdNetwork::Initialize(const Account&, Callback<const std::string&> onReady) {
    constexpr const char* kUnknownCountry = "ZZ";
    Later({this, [onReady] { onReady(kUnknownCountry); }});
}

void PlaceholderAdNetwork::Load(AdType format, const std::string& unit) {
    // An empty unit is ignored without a report.
    if (!unit.empty()) Later({this, [=, this] { FinishLoad(format, unit); }});
}

void PlaceholderAdNetwork::FinishLoad(AdType format, const std::string& unit) {
    // Decided here and not in Load, so a connection lost in between counts as a failure.
    if (failsToLoad || !Device::IsReachable()) return Report(LoadFailed, format, unit);
    loaded.emplace(format, unit);
    Report(Loaded, format, unit);
}

bool PlaceholderAdNetwork::IsReady(AdType format, const std::string& unit) const {
    return loaded.contains({format, unit});
}

void PlaceholderAdNetwork::Show(AdType format, const std::string& unit) {
    // Erased whatever follows: a Show that fails still uses up the ad, and the next one needs
    // another Load.
    const bool wasReady = loaded.erase({format, unit}) > 0;
    if (wasReady && !failsToDisplay && !card) return Display(format, unit);
    Later({this, [=, this] { Report(DisplayFailed, format, unit); }});
}

// The card goes up at once, so that no second tap reaches the game.
void PlaceholderAdNetwork::Display(AdType format, const std::string& unit) {
    const bool isVideo = format == AdType::rewarded_video;
    card = Instantiate(Resources::Require<PlaceholderAd>(isVideo ? "ads/RewardedVideo" : "ads/Interstitial"));
    // A scene load would otherwise take the card away without Close, and Hidden would not be
    // reported.
    Scenes::KeepAcrossLoads(card->node);
    Later({this, [=, this] {
               Report(Displayed, format, unit);
               Report(RevenuePaid, format, unit);
           }});
    card->onClosed.Connect(this, [=, this](bool watchedToEnd) {
        Later({this, [=, this] {
                   // Rewarded goes out ahead of Hidden, because Hidden ends the Show. A skipped
                   // video or another format earns no reward.
                   if (isVideo && watchedToEnd) Report(Rewarded, format, unit);
                   Report(Hidden, format, unit);
               }});
    });
}

void PlaceholderAdNetwork::CreateBanner(const std::string& unit, BannerAnchor anchor) {
    DestroyBanner(unit);
    // Relies on the order of BannerAnchor, whose first three members are the top ones; the center
    // anchors get the bottom banner.
    const bool atTop = anchor <= BannerAnchor::TopRight;
    const Ref<Node> banner = Instantiate(Resources::Require(atTop ? "ads/TopBanner" : "ads/BottomBanner"));
    Scenes::KeepAcrossLoads(banner);
    banners[unit] = banner;
    Load(AdType::banner, unit);
}

void PlaceholderAdNetwork::SetBannerVisible(const std::string& unit, bool visible) {
    if (const Ref<Node>* banner = banners.Find(unit)) (*banner)->SetActive(visible);
}

void PlaceholderAdNetwork::DestroyBanner(const std::string& unit) {
    if (const Ref<Node>* banner = banners.Find(unit)) Destroy(*banner);
    banners.erase(unit);
}

void PlaceholderAdNetwork::Report(AdReport::Kind kind, AdType format, const std::string& unit) {
    // Placement, revenue and error code keep their defaults, so RevenuePaid carries 0.
    onReport.EmitGuarded("an ad report", {kind, format, unit, "placeholder"});
}

}  // namespace qm
