#include "shell/startup/splash_scene_controller.h"

#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/render/first_pictures.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "services/backend/account_binding.h"
#include "services/backend/app_update.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/game_services.h"
#include "services/backend/network_sync.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/startup/remote_content.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kStartingGold = 2500;
constexpr int kFirstFlightPlaneLevel = 7;

constexpr float kNoticeSeconds = 2;
constexpr float kFetchPatience = 8;
constexpr float kFetchPollSeconds = 0.1f;
constexpr float kFetchBarSeconds = 5;  // In which the bar all but fills.
constexpr float kAllButFull = 0.99f;
constexpr float kBeat = 0.2f;  // Between two steps of the bar, so that each can be seen.
constexpr size_t kBytesPerKilobyte = 1024;

// Only a stamp that is missing, as after a wipe, makes a new player: one that holds anything else, even text
// that reads as never, belongs to a game that has run, and wiping it would lose what the player has.
bool IsFirstRun() {
    return !Saved::firstRun.Exists();
}

// A new player flies first, while the remote switch allows it; everyone else goes to the menu.
bool GoesToFirstFlight(bool firstRun) {
    return firstRun && RemoteConfigManagerI::tutorialEnable();
}

void SetUpFirstRun() {
    if (!Saved::isTutorial()) GameAnalytics::LogTutorialBegin();
    const bool isConnected = Saved::ProfileConnected();
    VexmoorPlayerPrefs::WipeKeepingIdentity([=] { Saved::ProfileConnected.Set(isConnected); });
    Saved::AddMoney(GameCurrencyType::Gold, kStartingGold);
    Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
    Saved::AddIntValue("GotAircraft", 1);
    Saved::isTutorial.Set(true);
}

std::string LoadingText() {
    return "..." + Localize("Loading") + "...";
}

}  // namespace

QM_REGISTER(SplashSceneController);

void SplashSceneController::Describe(Fields& fields) {
    SceneController::Describe(fields);
    fields.Require("infoText", infoText);
    fields.Require("slider", slider);
    fields.Require("loadingContainer", loadingContainer);
    fields.Require("loginChoice", loginChoice);
    fields.Require("panelLoading", panelLoading);
    fields.Require("noti", noti);
    fields.Operation("ButtonPlay", &SplashSceneController::ButtonPlay);
    fields.Operation("LoginFacebook", &SplashSceneController::LoginFacebook);
}

void SplashSceneController::OnStart() {
    GameAnalyticsI::LogEventStartScene(Scenes::ActiveName());
    infoText->SetText(LoadingText());
    Run(DecideOnLogin());
}

// ---- Logging in

Routine SplashSceneController::DecideOnLogin() {
    if (IsFirstRun() && !Saved::LoginSelected()) {
        // A new installation has no earlier run's configuration to take the switch from.
        co_await WaitForRemoteConfig();
        if (RemoteConfigManagerI::LoginEnable()) {
            loadingContainer->SetActive(false);
            loginChoice->SetActive(true);
            co_return;
        }
    }
    if (VexmoorPlayerPrefs::FacebookLoggedIn() && !Saved::ProfileConnected()) {
        RestoreCloudCopy();
    } else {
        StartLoadingData();
    }
}

void SplashSceneController::ButtonPlay() {
    loginChoice->SetActive(false);
    loadingContainer->SetActive(true);
    StartLoadingData();
}

void SplashSceneController::LoginFacebook() {
    panelLoading->SetActive(true);
    // Reachability can be wrong either way: the player hears of it at once, and the login still tries.
    if (!Device::IsReachable()) OnLoginFailed();
    Run(LogIn());
}

Routine SplashSceneController::LogIn() {
    const Ref<GameServices> services = GameServices::Instance();
    if (!services->IsInitialized()) {
        services->Initialize();
        while (services->IsInitializing()) co_await NextFrame();
        if (!services->IsInitialized()) co_return OnLoginFailed();
    }
    FacebookHelper::Instance().Login({this, [this](const std::string&) { OnLoginFailed(); }},
                                     {this, [this](bool) { OnLoginSuccess(); }});
}

void SplashSceneController::OnLoginFailed() {
    panelLoading->SetActive(false);
    noti->SetActive(true);
    notiTimer.Stop();
    notiTimer = After(Seconds(kNoticeSeconds), [this] { noti->SetActive(false); });
}

void SplashSceneController::OnLoginSuccess() {
    Saved::ProfileConnected.Set(false);
    RestoreCloudCopy();
}

void SplashSceneController::RestoreCloudCopy() {
    GameProfileManagerSO::Instance().LoadAndApplyData({this, &SplashSceneController::ApplyDataFinished});
}

void SplashSceneController::ApplyDataFinished() {
    panelLoading->SetActive(false);
    ButtonPlay();
}

// ---- Loading

void SplashSceneController::StartLoadingData() {
    Saved::LoginSelected.Set(true);
    Run(LoadingDataUpdate());
}

Routine SplashSceneController::WaitForRemoteConfig() {
    while (!RemoteConfigManager::firebaseFectchComplete() && timeWaitFetchCount < kFetchPatience) {
        co_await RealSeconds(kFetchPollSeconds);
        timeWaitFetchCount += kFetchPollSeconds;
        slider->SetValue(std::min(timeWaitFetchCount / kFetchBarSeconds, kAllButFull));
    }
}

Routine SplashSceneController::LoadingDataUpdate() {
    GameAnalyticsI::LogEventStartDownloadAssetbundle();
    co_await WaitForRemoteConfig();

    const bool firstRun = IsFirstRun();
    if (firstRun) SetUpFirstRun();
    NetworkSync::Instance();
    slider->SetValue(0.2f);
    CheckForAppUpdate();
    // The next scene follows without a loading screen: what it shows first is made during the three beats,
    // as soon as it is known which scene that is, and its document expanded, which its building would
    // otherwise spend its first frame on.
    FirstPictures::Preload(GoesToFirstFlight(firstRun) ? Constants::SCENE_MAIN_PLAY : Constants::SCENE_MENU);

    co_await RealSeconds(kBeat);
    slider->SetValue(0.4f);
    OverlayOfferContents();
    co_await RealSeconds(kBeat);
    slider->SetValue(0.6f);
    co_await RealSeconds(kBeat);

    if (const std::optional<BundleAddress> address = RemoteBundleAddress()) {
        const Callback<size_t> showKilobytes{
            this, [this](size_t bytes) { infoText->SetText(std::to_string(bytes / kBytesPerKilobyte)); }};
        co_await GameplayBundle::Load(*address, showKilobytes);
        infoText->SetText(LoadingText());
    }
    slider->SetValue(1);

    if (firstRun) {
        Saved::viewedLevel.Set(0);
        Saved::selectedLevelDifficulty.Set(0);
        // The tutorial marks the first run as done, once the first flight is won.
        if (GoesToFirstFlight(firstRun)) co_return StartFirstFlight();
        Saved::firstRun.SetToNow();
    }
    UpdateContent();
}

void SplashSceneController::StartFirstFlight() {
    Saved::UpdatePlayerPlane(0, kFirstFlightPlaneLevel, PlayerPlaneState::Available, false);
    GameAnalyticsI::LogStartStage(1, Saved::selectedLevelDifficulty(), Saved::selectedAirplane(),
                                  kFirstFlightPlaneLevel);
    LoadScene(Constants::SCENE_MAIN_PLAY, false);
}

void SplashSceneController::UpdateContent() {
    infoText->SetText(Localize("update content") + "...");
    Saved::showPremiumPopup.Set(false);
    Saved::warningCombineItem.Set(false);
    Saved::isTutorial.Set(false);
    ReadSuggestionScreens();
    RefreshOfferConditions();
    LoadScene(Constants::SCENE_MENU, false);
}

}  // namespace qm
