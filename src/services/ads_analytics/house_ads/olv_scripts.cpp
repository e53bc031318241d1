#include "services/ads_analytics/house_ads/olv_scripts.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "platform/device.h"
#include "platform/social.h"
#include "services/ads_analytics/house_ads/fb_login.h"
#include "services/ads_analytics/single_instance.h"

namespace qm {
namespace {

constexpr float kPortraitWidth = 800;
constexpr float kPortraitHeight = 1280;

}  // namespace

QM_REGISTER(CanvasMoreGame);
QM_REGISTER(OLVScripts);
QM_REGISTER(OLVInitAds);

void CanvasMoreGame::Describe(Fields& fields) {
    fields.Require("interstitial", interstitial);
    fields.Require("portraitList", portraitList);
    fields.Require("landscapeList", landscapeList);
    fields.Require("socialBar", socialBar);
    fields.Operation("CloseMoreGame", &CanvasMoreGame::Close);
    fields.Operation("CloseInterstitial", &CanvasMoreGame::Close);
}

void CanvasMoreGame::OnEnable() {
    const bool isPortrait = OLVData::Current().isPortrait;
    scaleX = isPortrait ? kPortraitWidth : kPortraitHeight;
    scaleY = isPortrait ? kPortraitHeight : kPortraitWidth;
    const float fit = std::min(Screen::kReferenceSize.x / scaleX, Screen::kReferenceSize.y / scaleY);
    for (const Ref<Node> panel : {interstitial, portraitList, landscapeList, socialBar}) panel->SetLocalScale(fit);
}

void CanvasMoreGame::OnUpdate() {
    if (Input::BackPressed()) Close();
}

void CanvasMoreGame::ShowMoreGame() {
    ShowOnly(OLVData::Current().isPortrait ? portraitList : landscapeList);
    // Shown again after an interstitial hid it, or its buttons would be gone for the run.
    socialBar->SetActive(true);
}

void CanvasMoreGame::ShowInterstitial() {
    ShowOnly(interstitial);
    socialBar->SetActive(false);
}

void CanvasMoreGame::Close() {
    ShowOnly(nullptr);
}

void CanvasMoreGame::ShowOnly(Ref<Node> panel) {
    for (const Ref<Node> each : {interstitial, portraitList, landscapeList}) each->SetActive(each == panel);
    node->SetActive(static_cast<bool>(panel));
}

Signal<ADS_TYPE, int>& OLVScripts::actionClick() {
    return RunState<Signal<ADS_TYPE, int>>();
}

void OLVScripts::Describe(Fields& fields) {
    fields.Add("gMoreGameC", gMoreGameC);
    fields.Operation("ShowMoreGame", &OLVScripts::ShowMoreGame);
    fields.Operation("ShowMyInterstitial", &OLVScripts::ShowMyInterstitial);
    fields.Operation("ReConnect", &OLVScripts::ReConnect);
    fields.Operation("FbLogin", [] { FBLogin::Instance().PromptForFBLogin(); });
    fields.Operation("FbLogout", [] { Social::LogOut(); });
    fields.Operation("FbInviteFriend", [] {});  // The network's own invitations are not offered.
    fields.Operation("FbShareNewFeed", [] { FBLogin::ShareFeedFB(); });
    fields.Operation("ShareScreen", [this] { Run(FBLogin::ShareScreen()); });
}

void OLVScripts::OnCreate() {
    ClaimOrDestroy(THIS, this);
}

void OLVScripts::ShowMoreGame() {
    if (gMoreGameC) gMoreGameC->ShowMoreGame();
}

void OLVScripts::ShowMyInterstitial() {
    if (gMoreGameC) gMoreGameC->ShowInterstitial();
}

void OLVScripts::ReConnect() {
    isHaveInternet = Device::IsReachable();
}

void OLVInitAds::Describe(Fields& fields) {
    fields.Require("olv", olv);
    fields.Add("GameID", GameID);
    fields.Add("GamePackage", GamePackage);
    fields.Add("isPortrait", isPortrait);
    fields.Add("isShowBannerBottom", isShowBannerBottom);
    fields.Add("acProgress", acProgress);
    fields.Add("acFinish", acFinish);
}

void OLVInitAds::OnCreate() {
    Scenes::KeepAcrossLoads(node);
}

void OLVInitAds::OnStart() {
    Guard("starting the house ads", [this] { SetUp(); });
    acProgress.Emit(1);
    acFinish.Emit();
}

void OLVInitAds::SetUp() {
    OLVData& data = OLVData::Current();
    data.gameID = GameID;
    data.GamePackage = GamePackage;
    data.isPortrait = isPortrait;
    data.isShowBannerBottom = isShowBannerBottom;
    data.lstIcon.clear();
    data.lstMoreGame.clear();
    data.dicSpr.clear();
    Instantiate(olv);

    acProgress.Emit(0.2f);
    if (!Device::IsReachable()) return Log::Error("Cannot connect to Server, pls try again");
    for (const float progress : {0.4f, 0.6f, 0.6f, 0.8f, 0.9f, 1.0f}) acProgress.Emit(progress);
}

}  // namespace qm
