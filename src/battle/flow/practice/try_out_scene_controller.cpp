/*
 * Runs a practice battle on the first difficulty of its own level data. OnCreate prepares the
 * plane last viewed, StartGame starts the stage, and FinishGame runs Finish, which winds down,
 * flies the plane out and leaves. Quitting from the pause popup leaves as well; both ways pass
 * through an ad check and then Back, which goes to the plane shop.
 */
#include "battle/flow/practice/try_out_scene_controller.h"

#include "battle/flow/game_controller.h"
#include "battle/player/player_controller.h"
#include "core/popups/info_popup.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "services/ads_analytics/ads/ads_show_condition.h"

namespace qm {
namespace {

constexpr int kPlaneLevel = 62;
constexpr float kWindDownSeconds = 2;

}  // namespace

QM_REGISTER(TryOutSceneController);

void TryOutSceneController::Describe(Fields& fields) {
    MainPlaySceneController::Describe(fields);
    fields.Require("levelData", levelData);
}

void TryOutSceneController::OnCreate() {
    MainPlaySceneController::OnCreate();
    PreparePractice(levelData->diffs.at(0), PlayerPrefsManager::viewedPlane(), kPlaneLevel);
}

void TryOutSceneController::StartGame() {
    StartStage(levelData->diffs.at(0));
}

Routine TryOutSceneController::Finish() {
    co_await RealSeconds(kWindDownSeconds);
    gameController->playerController->OnGameFinish();
    co_await RealSeconds(kWindDownSeconds);
    Time::SetScale(0);
    co_await FlyOut();
    LeaveAfterAd(InterstitialPositionType::EndLevelTryOut);
}

void TryOutSceneController::PauseGame() {
    Time::SetScale(0);
    // A second pause while the popup is open, say from the app losing focus, stops here instead of
    // stacking another popup.
    if (std::exchange(popupQuit, true)) return;
    const auto quit = [this] {
        // Marking the end keeps OnAppPause from pausing again while the scene is being left.
        gameController->SetGameEnded(true);
        LeaveAfterAd(InterstitialPositionType::YesPauseTryOut);
    };
    const auto resume = [this] {
        Time::SetScale(1);
        popupQuit = false;
    };
    InfoPopup::Open({.title = "",
                     .description = Localize("quit_confirm"),
                     .customAction = {this, quit},
                     .customButtonText = ToUpper(Localize("yes")),
                     .customButtonCallHide = true,
                     .onHideAction = {this, resume}});
}

void TryOutSceneController::LeaveAfterAd(InterstitialPositionType position) {
    AdsShowCondition::ShowIntersWithCheckCondition(position, {this, &TryOutSceneController::Back});
}

void TryOutSceneController::Back() {
    // The hangar then opens on the plane just flown.
    PlayerPrefsManager::viewedPlane.Set(gameController->playerController->playerIndex);
    QuickGoToScreen(QuickViewScreen::PlaneShop, true);
}

}  // namespace qm
