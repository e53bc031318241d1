/*
 * Runs a timed fight from stage setup to the result panel. The clock waits for the boss to open
 * fire; from then on each frame adds to timeCount, and once the time is up KillBoss strikes until
 * the boss is dead. FinishGame then waits out a wind-down, applies the score bonus and fills the
 * end panel. The flags startTimeCount and firstKillBoss make the start and the final blow happen
 * once.
 */
#include "battle/flow/world_boss/world_boss_scene_controller.h"

#include <limits>

#include "battle/enemies/bosses/boss_in_world_boss.h"
#include "battle/flow/campaign/battle_score.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/world_boss/world_boss_end_popup.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "core/popups/ui_controller.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

constexpr int kShieldSkill = 0;
constexpr float kWindDownSeconds = 2;

const StageDiff& Stage() {
    return DataManager::Instance().worldBossStage.at(0)->diffs.at(0);
}

// Enemies without a Boss component are passed over. The result is null when no boss is on the
// field, so callers check it.
Ref<Boss> FindBoss() {
    for (const Node* enemy : Scenes::WithTag(Constants::kTagEnemy)) {
        if (const Ref<Boss> boss = enemy->Get<Boss>()) return boss;
    }
    return nullptr;
}

}  // namespace

QM_REGISTER(WorldBossSceneController);

void WorldBossSceneController::Describe(Fields& fields) {
    using Position = InterstitialPositionType;
    ChallengeSceneController::Describe(fields);
    fields.Require("skillNumber", skillNumber);
    fields.Require("textTime", textTime);
    fields.Operation("RematchPauseBoss", [this] { ReplayAfterAd(Position::RematchPauseBoss); });
    fields.Operation("HomePauseBoss", [this] { BackAfterAd(Position::HomePauseBoss); });
    fields.Operation("RematchEndBoss", [this] { ReplayAfterAd(Position::RematchEndBoss); });
    fields.Operation("HomeEndBoss", [this] { BackAfterAd(Position::HomeEndBoss); });
}

void WorldBossSceneController::OnCreate() {
    ChallengeSceneController::OnCreate();
    PrepareStage(Stage());
    const std::vector<int> levels = PlayerPrefsManager::worldBossSkill();
    SetupSkill(levels);
    // The saved skill list needs an entry for each of the three labels, or at() throws.
    for (int i = 0; i < Count(skillNumber); ++i) skillNumber[i]->SetText(ToText(levels.at(i)));
    BossInWorldBoss::OpenedFire().Connect(this, &WorldBossSceneController::StartTimeCount);
}

void WorldBossSceneController::StartGame() {
    StartStage(Stage());
}

void WorldBossSceneController::StartTimeCount() {
    // The exchange sets the flag and returns its old value, so a later opening of fire neither
    // grants a second shield nor touches the clock.
    if (std::exchange(startTimeCount, true)) return;
    // The skill's level is used directly as the shield's seconds: level 5 asks for 5 seconds, and
    // level 0 opens none.
    const int shieldSeconds = PlayerPrefsManager::worldBossSkill().at(kShieldSkill);
    if (shieldSeconds > 0) gameController->playerController->player->OpenShieldWorldBoss(shieldSeconds);
}

void WorldBossSceneController::OnUpdate() {
    ChallengeSceneController::OnUpdate();
    // Counting stops with the game, so timeCount still holds the length of the fight when it is
    // logged after the wind-down.
    if (gameController->gameEnded() || !startTimeCount) return;
    timeCount += Time::Delta();
    UpdateTime();
}

void WorldBossSceneController::UpdateTime() {
    const int secondsLeft = DataManager::Instance().timeWarBoss - ToInt(timeCount);
    // The clock reads 01:00 until the last minute; at exactly a minute it keeps what it shows.
    if (secondsLeft != kSecondsPerMinute)
        textTime->SetText(ToShortTimeString(std::min(secondsLeft, kSecondsPerMinute)));
    // Less than zero counts too, because a blow that did not land has to be tried again on later
    // frames.
    if (secondsLeft <= 0) KillBoss();
}

// A boss that is changing its form shrugs off hits, so the blow is repeated until it lands.
void WorldBossSceneController::KillBoss() {
    const Ref<Boss> boss = firstKillBoss ? nullptr : FindBoss();
    if (boss) boss->Hit(std::numeric_limits<int>::max());
    // Finding no boss also counts as done, so the search through the enemies ends here and is not
    // repeated each frame.
    firstKillBoss = !boss || boss->isDead();
}

void WorldBossSceneController::FinishGame(bool /*canRevive*/) {
    Run(ShowEndPanelAfterSecond(kWindDownSeconds));
}

Routine WorldBossSceneController::ShowEndPanelAfterSecond(float sec) {
    co_await WindDown(sec);
    // Read after the wait, so points that arrive during the wind-down are in the result.
    const PlayerController& pilot = *gameController->playerController;
    const float bonus = ResultBonus(pilot.playerIndex, IndexType::ScoreUp, HasScorePerk());
    // The panel has to open at normal speed, whatever the time scale was during the wind-down.
    Time::SetScale(1);
    endPanel->Show();
    if (const Ref<WorldBossEndPopup> popup = endPanel->Get<WorldBossEndPopup>()) {
        // The bonus is a fraction on top of the score: 0.2 turns 1000 into 1200.
        popup->UpdateView((1 + bonus) * pilot.player->score());
        GameAnalyticsI::LogFinishWorldBoss(PlayerPrefsManager::selectedAirplane(),
                                           pilot.player->maxHealthPoint, ToInt(pilot.player->healthRatio()),
                                           ToInt(timeCount));
    }
    // The boss outlives the fight when the player loses, and would otherwise keep shooting behind
    // the panel.
    if (const Ref<Boss> boss = FindBoss()) boss->CeaseFire();
}

}  // namespace qm
