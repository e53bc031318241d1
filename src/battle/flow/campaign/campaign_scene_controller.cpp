/*
 * Carries a campaign level from the creation of its scene to the ways out. OnCreate reads the
 * selected level and difficulty, and the stage they lead to is prepared there and started at the
 * end of the briefing. Pausing and the endings share pausePanel: an ending waits in AwaitUnpaused
 * until its node is inactive. The buttons of the results and of the pause panel go through
 * ShowIntersialAdNew, which takes their real action as a continuation, and replays and the next
 * level then meet the lock checks in SelectLevel.
 */
#include "battle/flow/campaign/campaign_scene_controller.h"

#include "battle/flow/game_controller.h"
#include "battle/flow/hud/pause_popup.h"
#include "battle/flow/practice/steering_lesson.h"
#include "battle/flow/results/first_time_popup.h"
#include "battle/flow/results/rescue_popup.h"
#include "core/popups/info_popup.h"
#include "core/sound/play_default.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/web_image.h"
#include "services/ads_analytics/ads/ads_show_condition.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/level/level_panel.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using Position = InterstitialPositionType;

constexpr float kBriefingSeconds = 2.5f;
constexpr float kBriefingFadeSeconds = 0.5f;
constexpr float kReadySeconds = 1;

void SayLocked(std::string reason) {
    InfoPopup::Open({.title = Localize("stage_locked"), .description = std::move(reason)});
}

}  // namespace

QM_REGISTER(CampaignSceneController);

void CampaignSceneController::Describe(Fields& fields) {
    MainPlaySceneController::Describe(fields);
    fields.Require("pausePanel", pausePanel);
    fields.Require("missionText", missionText);
    // Optional, unlike its neighbours, so ShowMissions tests it before use.
    fields.Add("ReadyText", ReadyText);
    fields.Require("winPanel", winPanel);
    fields.Require("losePanel", losePanel);
    fields.Require("winText", winText);
    fields.Require("loseText", loseText);
    fields.Require("rescuePanel", rescuePanel);
    fields.Require("levelPanel", levelPanel);
    fields.Require("levelCanvas", levelCanvas);
    fields.Require("firstTimePopup", firstTimePopup);
    fields.Require("steeringLesson", steeringLesson);
    fields.Require("avatar", avatar);
    fields.Require("preitemGold", preitemGold);
    fields.Require("preitemHeath", preitemHeath);
    fields.Require("preitemAmmo", preitemAmmo);
    fields.Require("preitemDrop", preitemDrop);
    fields.Add("revive", revive);
    fields.Operation("OnClickNext", &CampaignSceneController::OnClickNext);
    fields.Operation("OnClickReplay", &CampaignSceneController::OnClickReplay);
    fields.Operation("OnCLickBackMap", &CampaignSceneController::OnCLickBackMap);
    fields.Operation("OnCLickBackHome", &CampaignSceneController::OnCLickBackHome);
    fields.Operation("OnCLickBackUpgrade", &CampaignSceneController::OnCLickBackUpgrade);
    fields.Operation("RematchPause", &CampaignSceneController::RematchPause);
    fields.Operation("HomePause", &CampaignSceneController::HomePause);
}

// Usable only after OnCreate has set both currentLevel and difficulty.
const StageDiff& CampaignSceneController::stage() const {
    return currentLevel->diffs.at(difficulty);
}

// ---- Before the battle

void CampaignSceneController::OnCreate() {
    MainPlaySceneController::OnCreate();
    campaign = this;
    level = selectedLevel();
    difficulty = selectedLevelDifficulty();
    currentLevel = DataManager::Instance().CampaignLevel(level);
    // Starts from the flags of earlier battles, so that CheckMissions adds to them and counts
    // stars over both.
    missionPassed = LevelRecord(level).missionPassed;
    // Has to follow the lines above, since stage() looks up the difficulty in currentLevel.
    PrepareStage(stage());
    ShowPilot();
    // Counts battles begun. ShowIntersialAdNew sets it back to zero once it reaches the configured
    // adPlayCount.
    playCount.Add(1);
    Log::Info("PlayerPrefsManager.playCount: {}", playCount());
}

void CampaignSceneController::ShowPilot() {
    avatar->SetPicture(DataManager::Instance().avatar.at(selectedAirplane()));
    // The plane's own picture is set first, so there is something to show when the player has no
    // avatar URL.
    if (const std::string url = VexmoorPlayerPrefs::AvatarUrl(); !url.empty()) avatar->Load(url);
    preitemGold->SetActive(appliedPreItemGold() != 0);
    preitemHeath->SetActive(appliedPreItemHealth() != 0);
    preitemAmmo->SetActive(appliedPreItemAmmo() != 0);
    preitemDrop->SetActive(appliedPreItemDrop() != 0);
}

// True means that the lesson has taken charge of the start: its callback moves the progress to 1
// and then calls StartGame. Any progress other than 0 gives false, so a finished lesson does not
// come back.
bool CampaignSceneController::BeginMovePlayerTutorial(Ref<Player> plane) {
    if (!isTutorial() || tutorialProgress() != 0) return false;
    const auto start = [this] {
        tutorialProgress.Set(1);
        StartGame();
    };
    steeringLesson->Begin(plane, {this, start});
    return true;
}

void CampaignSceneController::StartGame() {
    disableBack = false;
    Run(ShowMissions());
}

// The stage starts about 4 seconds after the missions appear: 2.5 to read them, 0.5 for the fade
// and 1 for the ready text. The last second passes even when the scene has no ReadyText.
Routine CampaignSceneController::ShowMissions() {
    missionText->Show();
    co_await Seconds(kBriefingSeconds);
    missionText->Hide();
    co_await Seconds(kBriefingFadeSeconds);
    PlayEffect(SoundType::StartGamePlay);
    if (ReadyText) ReadyText->Show();
    co_await Seconds(kReadySeconds);
    StartStage(stage());
}

// ---- Pausing

void CampaignSceneController::OnUpdate() {
    // The base update is held back while the lesson has hold of the plane, but the back key below
    // is still handled.
    if (!steeringLesson->movePlaneBegin()) MainPlaySceneController::OnUpdate();
    if (!isEscape() || !isTutorial()) return;
    // The tutorial turns the back key away from everything else.
    pausePanel->panel->isShow() ? pausePanel->panel->Hide() : PauseGame();
}

// FinishGame preloads these before the ending starts. Missing panels are left out, so the list
// holds no null nodes.
std::vector<Ref<Node>> CampaignSceneController::EndSights() const {
    std::vector<Ref<Node>> sights;
    for (const Ref<UIController>& panel : {winPanel, losePanel}) {
        if (panel) sights.push_back(panel->node);
    }
    if (rescuePanel) sights.push_back(rescuePanel->node);
    if (firstTimePopup) sights.push_back(firstTimePopup->node);
    return sights;
}

void CampaignSceneController::PauseGame() {
    pausePanel->PauseBattle(*gameController);
}

// The endings await this so that a battle decided under an open pause panel does not play its
// banners and results beneath it.
Routine CampaignSceneController::AwaitUnpaused() {
    co_await Until([&] { return !pausePanel->node->IsActive(); });
}

// ---- The ways out

void CampaignSceneController::ShowIntersialAdNew(Position position, std::function<void()> continuation) {
    // The continuation runs first and the play counter is tested after it. With a limit of 3, a
    // count of 2 is kept and a count of 3 goes back to 0.
    const auto goOn = [continuation = std::move(continuation)] {
        continuation();
        if (playCount() >= RemoteConfigManagerI::adPlayCount()) playCount.Set(0);
    };
    AdsShowCondition::ShowIntersWithCheckCondition(position, {this, goOn});
}

void CampaignSceneController::OnClickNext(bool gameWin) {
    // After a loss the button does nothing, not even an ad.
    if (gameWin) ShowIntersialAdNew(Position::NextWin, [this] { SelectNextLevel(); });
}

// A rematch opens the level's panel again through SelectLevel, and the battle scene is loaded only
// from there.
void CampaignSceneController::OnClickReplay(bool gameWin) {
    ShowIntersialAdNew(gameWin ? Position::RematchWin : Position::RematchLose,
                       [this] { SelectLevel(level); });
}

void CampaignSceneController::RematchPause() {
    ShowIntersialAdNew(Position::RematchPause, [this] { SelectLevel(level); });
}

void CampaignSceneController::OnCLickBackMap(bool gameWin) {
    ShowIntersialAdNew(gameWin ? Position::WorldMapWin : Position::WorldMapLose,
                       [this] { QuickGoToScreen(QuickViewScreen::Map); });
}

void CampaignSceneController::OnCLickBackHome(bool gameWin) {
    ShowIntersialAdNew(gameWin ? Position::HomeWin : Position::HomeLose,
                       [this] { LoadScene(Constants::SCENE_MENU, true); });
}

// Leads to the map screen, while the home button of the results loads the menu scene.
void CampaignSceneController::HomePause() {
    ShowIntersialAdNew(Position::HomePause, [this] { QuickGoToScreen(QuickViewScreen::Map); });
}

void CampaignSceneController::OnCLickBackUpgrade() {
    ShowIntersialAdNew(Position::Back, [this] {
        viewLevelIndex.Set(level);
        QuickGoToScreen(QuickViewScreen::PlaneShop);
    });
}

void CampaignSceneController::SelectNextLevel() {
    const DataManager& data = DataManager::Instance();
    // Both limits are counts and level is zero-based. With 60 public levels out of 80, winning
    // level 58 leads on to 59, and after 59 the player is told that there is no more.
    if (level + 1 < std::min(data.publicLevel, Count(data.gameLevels))) return SelectLevel(level + 1);
    SayLocked(Localize("stage_locked_unavailable"));
}

void CampaignSceneController::SelectLevel(int index) {
    // The furthest level itself is open: with playerMaxLevel at 4, index 4 passes and 5 is
    // refused. Order is checked before stars, so a level locked for both reasons reports the
    // order.
    if (index > playerMaxLevel()) return SayLocked(Localize("stage_locked_order"));
    // The call fills in missing, which the message then shows as the number of stars.
    if (int missing = 0; !isLevelAvailable(index, missing)) {
        return SayLocked(Localize("stage_locked_star", {{Constants::kLocalizeStar, missing}}));
    }
    // Handed to the panel as its play action, so nothing is loaded until the panel runs it. The
    // panel is filled before its canvas is shown, and gets the level's number counted from one.
    const auto play = [this] { LoadScene(Constants::SCENE_MAIN_PLAY, true); };
    levelPanel->UpdateViewWithLevel(LevelRecord(index), DataManager::Instance().CampaignLevel(index),
                                    index + 1, {this, play});
    levelCanvas->Show();
}

}  // namespace qm
