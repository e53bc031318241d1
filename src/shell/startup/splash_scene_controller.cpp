#include "shell/startup/splash_scene_controller.h"

#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kStartingGold = 2500;
constexpr float kBeat = 0.2f;

}  // namespace

QM_REGISTER(SplashSceneController);

void SplashSceneController::Describe(Fields& fields) {
    SceneController::Describe(fields);
    fields.Require("infoText", infoText);
    fields.Require("slider", slider);
}

void SplashSceneController::StartLoadingData() {
    Saved::LoginSelected.Set(true);
    Run(LoadingDataUpdate());
}

Routine SplashSceneController::LoadingDataUpdate() {
    infoText->SetText("..." + Localize("Loading") + "...");
    if (Saved::firstRun() == TimeKey::kNever) {
        Saved::AddMoney(GameCurrencyType::Gold, kStartingGold);
        Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
        Saved::AddIntValue("GotAircraft", 1);
        Saved::firstRun.SetToNow();
    }
    co_await RealSeconds(kBeat);
    UpdateContent();
}

void SplashSceneController::UpdateContent() {
    Saved::isTutorial.Set(false);
    slider->SetValue(1);
    LoadScene(Constants::SCENE_MENU, false);
}

}  // namespace qm
