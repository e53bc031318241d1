/*
 * Prepares, pauses and winds down the battles fought with bought skills. OnCreate and SetupSkill
 * dress the screen, and WindDown takes a decided battle to the point where the plane has left. It
 * preloads endPanel but does not show it, which is left to the derived scene along with the calls
 * to ReplayAfterAd and BackAfterAd.
 */
#include "battle/flow/challenge_scene_controller.h"

#include "battle/flow/fight_art.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/hud/pause_popup.h"
#include "battle/player/pets/pet_skills.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "core/popups/ui_controller.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "services/ads_analytics/ads/ads_show_condition.h"

namespace qm {

void ChallengeSceneController::Describe(Fields& fields) {
    MainPlaySceneController::Describe(fields);
    fields.Require("pausePanel", pausePanel);
    fields.Require("endPanel", endPanel);
    fields.Require("prepareCanvas", prepareCanvas);
    fields.Require("skillIcon", skillIcon);
    fields.Add("avatar", avatar);
}

void ChallengeSceneController::OnCreate() {
    MainPlaySceneController::OnCreate();
    // Find gives null for a plane without a picture, and the avatar is optional; in both cases the
    // scene stays as it is.
    const Picture* pilot = DataManager::Instance().avatar.Find(PlayerPrefsManager::selectedAirplane());
    if (avatar && pilot) avatar->SetPicture(*pilot);
}

void ChallengeSceneController::SetupSkill(const std::vector<int>& levels) {
    // The list needs an entry for each icon, as at() throws on a shorter one. Levels of {0, 2, 1}
    // hide the first icon and show the other two.
    for (int i = 0; i < Count(skillIcon); ++i) skillIcon[i]->SetActive(levels.at(i) > 0);
}

void ChallengeSceneController::PauseGame() {
    pausePanel->PauseBattle(*gameController);
}

std::vector<Ref<Node>> ChallengeSceneController::EndSights() const {
    return {endPanel ? endPanel->node : nullptr};
}

Routine ChallengeSceneController::WindDown(float seconds) {
    PreloadSights(EndSights());
    // The fight is decided: what is still in the air no longer counts.
    if (const Ref<Player> plane = gameController->playerController->player) plane->isActiveAirplane = false;
    // The fight can be decided with the pause panel open, and everything below holds until it is
    // closed. The plane is made inactive before this wait, so the outcome is already settled
    // meanwhile.
    co_await Until([&] { return !pausePanel->node->IsActive(); });
    gameController->playerController->OnGameFinish();
    // Shots frozen in the air by a fall would land once the results run, after the score has been booked.
    ReturnToPools({Constants::kTagPlayerBullet, Constants::kTagPlayerBulletHitable});
    co_await RealSeconds(seconds);
    co_await FlyOut();
}

void ChallengeSceneController::ReplayAfterAd(InterstitialPositionType position) {
    // A rematch opens the preparation canvas within this scene, while going back loads the menu.
    AdsShowCondition::ShowIntersWithCheckCondition(position, {this, [this] { prepareCanvas->Show(); }});
}

void ChallengeSceneController::BackAfterAd(InterstitialPositionType position) {
    const auto back = [this] { LoadScene(Constants::SCENE_MENU, true); };
    AdsShowCondition::ShowIntersWithCheckCondition(position, {this, back});
}

bool ChallengeSceneController::HasScorePerk() {
    return Pet5Skill::instance && Pet5Skill::instance->isScoreBonus;
}

}  // namespace qm
