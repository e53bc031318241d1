#include "tools/editor/debug/demo_ex.h"

#include <array>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/house_ads/fb_login.h"
#include "services/ads_analytics/house_ads/olv_scripts.h"

namespace qm {

namespace {

// The calls' own names, for the developer who picks one; several positions make no call of their own.
constexpr std::array<std::string_view, DemoEx::kCalls> kNames = {
    "LogViewItem", "Log", "ShowInterstitial", "-", "PromptForFBLogin", "ShareFeedFB", "CallFBInviteFriend", "-",
    "ShowInterstitial", "CallLogAppEvent", "-", "ShowMoreGame", "ShowBanner", "HideBanner", "ShowMyInterstitial"};

}  // namespace

QM_REGISTER(DemoEx);

std::string_view DemoEx::NameOf(int value) {
    return value >= 0 && value < kCalls ? kNames[value] : "-";
}

void DemoEx::Describe(Fields& fields) {
    fields.Add("txtDisplay", txtDisplay);
    fields.Require("dropDownMenu", dropDownMenu);
    fields.Add("gCanvasMoreGame", gCanvasMoreGame);
    fields.Add("gBanner", gBanner);
    fields.Add("gIcons", gIcons);
    fields.Operation("CallDropDownAction", [this] { CallDropDownAction(); });
    fields.Operation("CallNextScene", &DemoEx::CallNextScene);
}

void DemoEx::OnCreate() {
    std::vector<std::string> names;
    for (int i = 0; i < kCalls; ++i) names.push_back(fmt::format("{} {}", i, NameOf(i)));
    dropDownMenu->SetOptions(std::move(names));
}

void DemoEx::CallDropDownAction() {
    CallDropDownAction(dropDownMenu->value());
}

// The interstitial of the house ads' front and the friends' invitation make no call on a desktop: there is
// neither a network of theirs nor an invitation to send, so those positions only say what was chosen.
void DemoEx::CallDropDownAction(int value) {
    if (txtDisplay) txtDisplay->SetText(std::string(NameOf(value)));
    if (value < 0 || value >= kCalls) return;
    switch (static_cast<Call>(value)) {
        case Call::ViewItemEvent: GameAnalytics::LogEventFirebase("view_item"); break;
        case Call::LogOnly: Log::Info("demo: {}", key); break;
        case Call::Login: FBLogin::Instance().PromptForFBLogin(); break;
        case Call::ShareFeed: FBLogin::ShareFeedFB(); break;
        case Call::AppEvent: FBLogin::CallLogAppEvent(); break;
        case Call::MoreGames:
            HandCanvasToHouseAds();
            if (OLVScripts::THIS) OLVScripts::THIS->ShowMoreGame();
            break;
        case Call::ShowBanner:
        case Call::HideBanner:
            if (gBanner) gBanner->SetActive(static_cast<Call>(value) == Call::ShowBanner);
            break;
        case Call::HouseInterstitial:
            HandCanvasToHouseAds();
            if (OLVScripts::THIS) OLVScripts::THIS->ShowMyInterstitial();
            break;
        case Call::Interstitial:
        case Call::InterstitialAgain:
        case Call::InviteFriends:
        case Call::Nothing:
        case Call::NothingAgain:
        case Call::NothingLast: break;
    }
}

void DemoEx::HandCanvasToHouseAds() const {
    if (OLVScripts::THIS && gCanvasMoreGame) OLVScripts::THIS->SetCanvas(gCanvasMoreGame);
}

void DemoEx::CallNextScene() {
    Scenes::Load(1);
}

}  // namespace qm
