/*
 * Drives an endless run through its phases and records the outcome. OnCreate chooses between phase
 * 0 and a teleport, and StartGame launches the intro routine, which changes the ground for phases
 * above 0, shows the banner and starts the stage. FinishGame either moves on to the next phase
 * through StartGame again, or books the death or full clear and opens the results. The routines
 * and bookings share indexLevel, realIndex and the game controller's currentWave, so these must be
 * set before the stage or points are read.
 */
#include "battle/flow/endless/endless_scene_controller.h"

#include "battle/flow/endless/endless_end_popup.h"
#include "battle/flow/endless/endless_rules.h"
#include "battle/flow/game_controller.h"
#include "battle/player/pets/pet_skills.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/stage/level_enviroment.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr int kTeleportSkill = 0;
constexpr int kDifficulties = 3;
constexpr int kPetPerkDivisor = 10;

constexpr float kSecondsBeforeClouds = 3;
constexpr float kSecondsIntoClouds = 2;
constexpr float kSecondsOutOfClouds = 5;
constexpr float kBannerTurnSeconds = 0.25f;
constexpr float kDeathSeconds = 2;
constexpr float kFullClearSeconds = 4;

}  // namespace

QM_REGISTER(EndlessSceneController);

void EndlessSceneController::Describe(Fields& fields) {
    using Position = InterstitialPositionType;
    ChallengeSceneController::Describe(fields);
    fields.Require("waveBanner", waveBanner);
    fields.Require("waveText", waveText);
    fields.Require("textWave", textWave);
    fields.Add("cloud", cloud);
    fields.Operation("RematchPauseEndless", [this] { ReplayAfterAd(Position::RematchPauseEndless); });
    fields.Operation("HomePauseEndless", [this] { BackAfterAd(Position::HomePauseEndless); });
    fields.Operation("RematchEndEndless", [this] { ReplayAfterAd(Position::RematchEndEndless); });
    fields.Operation("HomeEndEndless", [this] { BackAfterAd(Position::HomeEndEndless); });
}

void EndlessSceneController::OnCreate() {
    ChallengeSceneController::OnCreate();
    // A start paid for on the prepare screen goes where the teleport skill goes.
    const bool paidStart = startFromHighScore();
    // The saved highest phase counts from 1, so a value of 1 or less means there is no later phase
    // to jump to.
    const bool teleports = (paidStart || endlessSkill().at(kTeleportSkill) == 1) && endlessHighestPhase() > 1;
    // From here on the flag stands for both ways to teleport, paid or by skill. StartingGame reads
    // it to restore the score.
    startFromHighScore.Set(teleports);
    if (teleports) {
        // Converts the phase to an index from 0 and keeps it within the table: a saved 4 gives
        // index 3 and 90 skipped points. The stage itself is prepared in HandOver, because the
        // index is above 0.
        indexLevel = std::min(endlessHighestPhase(), Endless::kPhaseCount) - 1;
        currentPoint = Endless::StartingPoints(indexLevel);
        gameController->ShowEnvironment(
            *DataManager::Instance().GetLevelEnvironment(StageBackground::EndlessTeleport));
    } else {
        realIndex = Random::Int(0, kDifficulties);
        PrepareStage(stage());
    }
    appliedPreItemSupport.Set(0);
    SetupSkill(endlessSkill());
    RegisterListener(EventID::OnChangeWave, this, &EndlessSceneController::OnChangeWaveEndless);
}

void EndlessSceneController::OnDestroyBeforeQuit() {
    ChallengeSceneController::OnDestroyBeforeQuit();
    RemoveListener(EventID::OnChangeWave, this);
}

void EndlessSceneController::OnUpdate() {
    ChallengeSceneController::OnUpdate();
    if (!gameController->gameEnded()) {
        timeCount += Time::Delta();
    } else if (intro.IsRunning() && !IsAlive()) {
        // Between two phases no battle is running that could report the death.
        FinishGame(false);
    }
}

const StageDiff& EndlessSceneController::stage() const {
    return DataManager::Instance().endlessData.bossLevels.at(indexLevel)->diffs.at(realIndex);
}

// The subtraction leaves out what a teleport skipped. After a jump to index 3, with 8 stage waves
// begun there, Points gives 90 + 4 * 3 = 102, so 12 are earned. The skipped amount stays the same
// through later phases.
int EndlessSceneController::PointsEarned() const {
    return Endless::Points(indexLevel, gameController->currentWave) - currentPoint;
}

bool EndlessSceneController::IsAlive() const {
    return gameController->playerController->RemainPercentPlayerHP() > 0;
}

// ---- A phase

void EndlessSceneController::StartGame() {
    // Bought skills last for one run. OnCreate has to read them before this point.
    endlessSkill.Set({0, 0, 0});
    // Points and wave numbers take the wave count within the current phase, so each phase starts
    // again from 0.
    gameController->currentWave = 0;
    intro = Run(StartingGame(DataManager::Instance().endlessData.deltaLevelTime));
}

Routine EndlessSceneController::StartingGame(float delay) {
    if (startFromHighScore()) {
        gameController->playerController->player->SetScore(endlessScoreHighestWave());
        // Cleared so that the later phases of this run, which come through here too, keep the
        // score gained meanwhile.
        startFromHighScore.Set(false);
    }
    if (indexLevel > 0) co_await HandOver();

    const std::string wave = Format("WAVE {0}", Endless::HudWave(indexLevel, 0));
    waveText->SetText(wave);
    textWave->SetText(wave);
    waveBanner->SetActive(true);
    co_await Seconds(delay + kBannerTurnSeconds);
    waveBanner->SetActive(false);
    StartStage(stage());
}

// The ground changes under a bank of clouds.
Routine EndlessSceneController::HandOver() {
    const double score = gameController->playerController->player->score();
    // indexLevel counts from 0 and the saved phase from 1, so this holds for a phase beyond the
    // record: with 3 saved, index 3 is the fourth phase. The score on entering it is what a later
    // teleport starts with.
    if (indexLevel >= endlessHighestPhase() && score > endlessScoreHighestWave())
        endlessScoreHighestWave.Set(score);
    // Drawn before PrepareStage, because stage() looks up the phase's data by this index.
    realIndex = Random::Int(0, kDifficulties);
    co_await Seconds(kSecondsBeforeClouds);
    for (const Ref<ParticleSystem>& bank : cloud) bank->Play();
    co_await Seconds(kSecondsIntoClouds);
    PrepareStage(stage());
    PlayBattleMusic();
    co_await Seconds(kSecondsOutOfClouds);
}

void EndlessSceneController::OnChangeWaveEndless() {
    // HudWave stops at the phase's last wave: 40 stage waves in phase 1 would make wave 21, but 20
    // is shown and recorded.
    const int wave = Endless::HudWave(indexLevel, gameController->currentWave);
    textWave->SetText(fmt::format("{} {}", ToUpper(Localize("Main Menu/wave")), wave));
    if (wave > endlessHighestWave()) endlessHighestWave.Set(wave);
}

// ---- The end

void EndlessSceneController::FinishGame(bool /*canRevive*/) {
    // A death can come during the intro, and the routine would then still start a stage. Since the
    // stopped routine can no longer hide its banner, that is done here.
    intro.Stop();
    waveBanner->SetActive(false);
    if (!IsAlive()) {
        BookDeath();
        Run(ShowEndPanelAfterSecond(kDeathSeconds, 0));
    } else if (indexLevel + 1 < Endless::kPhaseCount) {
        // Raised before StartGame, whose routine reads it to choose the stage and the wave number.
        ++indexLevel;
        StartGame();
    } else {
        BookFullClear();
        Run(ShowEndPanelAfterSecond(kFullClearSeconds, 1));
    }
}

void EndlessSceneController::BookDeath() {
    // The maximum keeps an earlier, higher phase when this run ended sooner. Points, by contrast,
    // are added to those already saved.
    endlessHighestPhase.Set(std::max(endlessHighestPhase(), indexLevel + 1));
    endlessHighestPoint.Add(PointsEarned());
}

void EndlessSceneController::BookFullClear() {
    endlessHighestPhase.Set(Endless::kPhaseCount);
    // Sets the total instead of adding the run's points: 120 becomes 315, while 400 stays 400.
    endlessHighestPoint.Set(Endless::DayPointsAfterFullClear(endlessHighestPoint()));
    // Tested before the counter goes up, so the flag is set by the first full clear in the count.
    if (endlessDone() == 0) endlessDoneFirst.Set(true);
    endlessDone.Add(1);
}

Routine EndlessSceneController::ShowEndPanelAfterSecond(float sec, float timescale) {
    Time::SetScale(timescale);
    co_await WindDown(sec);

    const Ref<Player> plane = gameController->playerController->player;
    BattleResult result{plane->score(), gameController->currencyController->currencyCollects};
    int& gold = result.currencyCollect[GameCurrencyType::Gold];
    // Integer division drops the remainder: 57 gold becomes 62, and less than 10 gains nothing.
    // The bonus is added before the popup, so it is part of what gets paid and doubled.
    if (Pet2Skill::instance && Pet2Skill::instance->isGoldBonus) gold += gold / kPetPerkDivisor;
    if (HasScorePerk()) result.score += result.score / kPetPerkDivisor;

    const int stageWaves = gameController->currentWave;
    endPanel->Get<EndlessEndPopup>()->UpdateWinEnless(result, Endless::WaveReached(indexLevel, stageWaves),
                                                      PointsEarned(), timeCount);
    GameAnalyticsI::LogFinishEndLess(indexLevel + 1, stageWaves, gameController->killedCount,
                                     selectedAirplane(), plane->maxHealthPoint, ToInt(plane->healthRatio()));
    endPanel->Show();
}

}  // namespace qm
