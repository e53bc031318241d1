/*
 * Drives a battle from StartGame to EndGame. StartGame settles the stage and starts RunWaves, a
 * coroutine that lets AwaitWaveTime hold each wave back until it is due and then has SpawnWave
 * take a spawner from the pool. The spawners report to OnSpawnerStop, and the battle ends once as
 * many have stopped as were planned. The flags checkKillAll, waitingKillAll and
 * moveFastToNextWaveWhenKillAll link that handler with the waiting clock, so a change to one side
 * has to suit the other.
 */
#include "battle/flow/game_controller.h"

#include "battle/enemies/movement/move_forward.h"
#include "battle/enemies/waves/dda_controller.h"
#include "battle/enemies/waves/enemy_spawner.h"
#include "battle/flow/background/back_ground_controler.h"
#include "battle/flow/background/full_width_scroller.h"
#include "battle/flow/event_wave.h"
#include "battle/flow/fight_art.h"
#include "battle/flow/hud/update_name_boss.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "battle/player/units/airplane.h"
#include "core/events/event_dispatcher.h"
#include "core/sound/play_default.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "data/stage/level_enviroment.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "services/ads_analytics/analytics/battle_reports.h"
#include "services/backend/network_sync.h"
#include "shell/tutorial/tutorial_manager.h"

namespace qm {
namespace {

constexpr float kBossWarningSeconds = 2.3814f;

const Airplane& EnemyTemplate(int id) {
    return *DataManager::Instance().getEnemyById(id)->Get<Airplane>();
}

// Hazards, scenery and the seasonal visitor are left out of the total that missions go by.
bool IsCountable(const StageEnemy& enemy) {
    // These ids are turned away before the template is looked up; the rest are judged by the type
    // that their template carries.
    const int id = enemy.TemplateId();
    if (id == 10 || (id >= 56 && id <= 58) || (id >= 79 && id <= 95)) return false;
    return EnemyTemplate(id).airplaneType != AirplaneType::ObjectMap;
}

BattleFigures FiguresOf(const GameController& battle) {
    const Ref<Player> plane = battle.playerController->player;
    BattleFigures figures{.healthFraction = battle.playerController->RemainPercentPlayerHP(),
                          .maxHP = plane ? plane->maxHealthPoint : 0,
                          .kills = battle.killedCount,
                          .totalEnemies = battle.enemyTotal,
                          .currentWave = battle.currentWave,
                          .bossComing = battle.bossComing};
    // Both maps are ordered by wave index, so the lists come out in that order. The index itself
    // is not passed on: a wave that never got a key leaves no gap in them.
    for (const auto& [wave, hits] : battle.waveHit) figures.waveHits.push_back(ToInt(hits));
    for (const auto& [wave, damage] : battle.waveDamage) figures.waveDamage.push_back(damage);
    return figures;
}

}  // namespace

QM_REGISTER(GameController);

// A stored class of 5 with four tables starts at 3, and drops to 2 if table 3 has no entries. An
// empty list gives -1, which skips the loop and is raised to 0, so a caller must check for an
// empty list before using the result as an index.
int UsableClass(int storedClass, const SharedList<std::shared_ptr<DDAData>>& tables) {
    int usable = std::min(storedClass, Count(tables) - 1);
    while (usable > 0 && tables.at(usable)->waveInfos.empty()) --usable;
    return std::max(usable, 0);
}

void GameController::Describe(Fields& fields) {
    fields.Require("playerController", playerController);
    fields.Require("enemySpawnerPrefab", enemySpawnerPrefab);
    fields.Require("dDAController", dDAController);
    fields.Require("warnBoss", warnBoss);
    fields.Require("popText", popText);
    fields.Add("currencyController", currencyController);
    fields.Add("heathBuff", heathBuff);
    fields.Add("shieldBuff", shieldBuff);
    fields.Add("background", background);
    fields.Add("cloudEff", cloudEff);
    fields.Add("esText", esText);
    fields.Add("boxColliderCheckEnemy", boxColliderCheckEnemy);
    fields.Add("canCount", canCount);
    fields.Add("dropItemBase", dropItemBase);
}

void GameController::OnCreate() {
    // A second controller gives way before it touches anything shared. OnDestroyBeforeQuit makes
    // the same test, so its removal does not mark the running battle as ended or store any kills.
    if (Instance) return Destroy(node);
    Instance = this;
    FitToView();
    SetUpDrops();
    // The source is a callback, so the figures are read from the battle when it is called and not
    // as they stand here.
    BattleReports::SetSource({this, [this](BattleFigures& figures) { figures = FiguresOf(*this); }});
    GameAnalyticsI::LogEventStartScene(Scenes::ActiveName());
}

void GameController::FitToView() {
    const Rect bounds = PlayerController::FlightArea();
    bottomLeft = bounds.min;
    topRight = bounds.max;
    // The size is taken from the top right corner alone, which suits an area centred on the
    // origin: a corner at (3, 5) gives a box of 7 by 11, half a unit over on each side.
    if (boxColliderCheckEnemy) boxColliderCheckEnemy->SetSize(2.0f * topRight + 1.0f);
}

void GameController::OnDestroyBeforeQuit() {
    if (Instance != this) return;
    SetGameEnded(true);
    // The kills are stored here and not in EndGame, since a battle that is revived can pass
    // through EndGame more than once and would add the same totals again.
    if (canCount) StoreKills();
}

void GameController::StoreKills() const {
    using namespace PlayerPrefsManager;
    AddIntValue("KilledTotal", killedCount);
    AddIntValue("KilledBoss", bossKillTotal);
    AddIntValue(DailyQuestCounter::DailyKilledBoss, bossKillTotal);
    AddIntValue(DailyQuestCounter::DailyKilledEnemy, enemyKillTotal);
    // This is the member, not the stored setting of the same name: class scope is searched before
    // the namespace that the using-directive opens.
    if (Scenes::ActiveName() == Constants::SCENE_MAIN_PLAY && selectedLevel == dailyQuestStageRandom()) {
        AddIntValue(DailyQuestCounter::DailyKilledEnemyInMapX, enemyKillTotal);
    }
}

void GameController::OnContactEnter(Collider& other) {
    if (!other.node->HasTag(Constants::kTagEnemy)) return;
    // Erasing first keeps each enemy in the list once, even if it enters again without having
    // left.
    std::erase(allEnemyActive, other.node);
    allEnemyActive.push_back(other.node);
}

void GameController::OnContactExit(Collider& other) {
    // References that have become empty are swept out along with the one that leaves.
    std::erase_if(allEnemyActive, [&](Ref<Node> enemy) { return !enemy || enemy == other.node; });
}

// ---- Start and end

void GameController::ShowEnvironment(const LevelEnviroment& env) {
    if (background) background->ShowEnvironment(env);
    if (cloudEff) cloudEff->SetActive(env.hasCloud);
}

void GameController::StartGame(const StageDiff& diff, const LevelEnviroment& env) {
    SetGameEnded(false);
    selectedLevel = PlayerPrefsManager::selectedLevel();
    endSpawner = bossComing = false;
    // The event wave goes in before the steps below, because they all work on stageDiff: the
    // difficulty tables are set up with its waves, the preload reads its enemies, and RunWaves
    // counts them.
    stageDiff = MixDataEvent(diff);
    if (background) background->SetTexture(env.background);
    if (cloudEff) cloudEff->SetActive(false);
    SettleDifficultyClass();
    CreateGroundHolders();
    // Beside the stage's own: what this controller, the plane and the currencies make as the battle goes on.
    const Ref<Player> plane = playerController ? playerController->player : nullptr;
    const std::vector<Ref<Node>> makers{node, currencyController ? currencyController->node : nullptr,
                                        plane ? plane->node : nullptr};
    PreloadFight(stageDiff, makers, sceneController ? sceneController->LaterSights() : std::vector<Ref<Node>>{});
    Run(RunWaves());
    if (PlayerPrefsManager::isTutorial() && playerController && playerController->skillPanel &&
        playerController->skillPanel->ChildCount() > 0) {
        TutorialManager::ShowSkillHint(playerController->skillPanel->Child(0));
    }
}

void GameController::SettleDifficultyClass() {
    // UsableClass gives 0 for an empty list, so without this test the lookup below would ask for a
    // table that is not there.
    if (stageDiff.dDADatas.empty() || !stageDiff.applyDDA) return;
    const int usable = UsableClass(GameData::UserClass(), stageDiff.dDADatas);
    // The class is written back even when this scene does not take the tables, so that later
    // readers get one that has a table here.
    GameData::UserClass.Set(usable);
    if (DDAController::CanSetDDAScene())
        dDAController->SetupDDA(*stageDiff.dDADatas.at(usable), stageDiff.waves);
}

void GameController::CreateGroundHolders() {
    const Ref<Node> outer = Node::Create("TankParent");
    // The outer node takes the heading and the mover, which runs at the ground's speed. Ground
    // units belong under the inner one, tankParent, whose own rotation is set to 0.
    outer->SetRotation(kHeadingDown);
    tankParent = Node::Create("TankParent", outer);
    tankParent->SetRotation(0);
    const Ref<MoveForward> mover = outer->Add<MoveForward>();
    mover->speed = BackGroundControler::kGroundSpeed;
    if (background && background->backgroundController)
        background->backgroundController->tanksParentMove = mover;
}

// Change `ended` through here alone, as isPlaying must stay its opposite.
void GameController::SetGameEnded(bool value) {
    ended = value;
    NetworkSync::Instance()->isPlaying = !ended;
}

void GameController::EndGame(bool canRevive) {
    if (ended) return;
    // The flag is set before the mode is told, so that a further EndGame, even one made from
    // within FinishGame, returns at once.
    SetGameEnded(true);
    if (sceneController) sceneController->FinishGame(canRevive);
}

void GameController::Continue() {
    Time::SetScale(1);
    SetGameEnded(false);
    // The player is restored a frame later, when time runs again and the battle no longer counts
    // as ended.
    After(NextFrame(), [this] { playerController->RegeneratePlayer(); });
}

void GameController::SetCombo(int value) {
    comboCount = value;
    if (sceneController) sceneController->UpdateCombo();
}

// ---- The waves

Routine GameController::RunWaves() {
    // The coroutine keeps the list itself, so that `wave` below stays valid across the waits.
    const SharedList<std::shared_ptr<StageWave>> waves = stageDiff.waves;
    // The total is added to and not set, to match spawnerCount, which is never put back. A phase
    // of 5 waves followed by one of 3 ends first at 5 stopped spawners and then at 8.
    spawnerTotal += Count(waves);
    for (const auto& wave : waves) enemyTotal += std::ranges::count_if(wave->planes, IsCountable);
    // Without waves no spawner would stop, and nothing else here would end the battle.
    if (waves.empty()) co_return EndGame(false);

    currentWave = 0;
    const int stoppedBefore = spawnerCount;
    float clock = 0;
    for (int i = 0; i < Count(waves); ++i) {
        const StageWave& wave = *waves[i];
        co_await AwaitWaveTime(wave.time, clock);
        if (wave.warn) {
            // A wave with a warning waits until all the earlier ones of this phase have stopped:
            // with 5 stopped beforehand and i at 3, the count must reach 8. Its list of planes
            // must not be empty, since the first of them gives the boss's name.
            if (i > 0) co_await Until([&] { return spawnerCount >= stoppedBefore + i; });
            co_await WarnOfBoss(wave.planes.at(0).TemplateId());
        }
        SpawnWave(i);
    }
}

// The battle's clock ticks in whole seconds. It stands still while a wave that must be cleared is alive, and
// jumps ahead when such a wave falls early.
Routine GameController::AwaitWaveTime(float waveTime, float& clock) {
    // The map speed is asked for anew on each pass, so a change in the middle of a wait moves the
    // due time. A wave set for 20 is due at 10 when the speed is 2.
    const auto dueAt = [waveTime] { return waveTime / PlayerPrefsManager::mapSpeed(); };
    while (clock < dueAt()) {
        const float due = dueAt();
        // The exchange uses up the flag, whether or not a jump follows. With the clock at 10 and
        // the wave due at 16, the background is given the 6 to make up, one real second passes,
        // and the clock is set to 16. With a gap of 1 or less the usual tick below does the job.
        if (std::exchange(moveFastToNextWaveWhenKillAll, false)) {
            Log::Error("moveFastToNextWaveWhenKillAll");
            if (due - clock > 1) {
                if (background) background->ChangeSpeed(due - clock);
                co_await Seconds(1);
                if (background) background->ContinueScrollMap();
                clock = due;
                continue;
            }
        } else if (clock + 1 >= due && checkKillAll) {
            // This is the last tick before the wave is due, and the clock is held here until
            // OnSpawnerStop clears checkKillAll. While waitingKillAll is set, that handler asks
            // for no jump, since this wait already responds to the clearing. The next wave then
            // comes about two seconds later: one second here and one for the tick below.
            if (background) background->StopScrollMap();
            waitingKillAll = true;
            co_await Until([&] { return !checkKillAll; });
            waitingKillAll = false;
            co_await Seconds(1);
            if (background) background->ContinueScrollMap();
        }
        co_await Seconds(1);
        clock += 1;
    }
}

// Takes about 5.4 seconds, 1 + 2.3814 + 2, and RunWaves waits for it without moving its clock. The
// waves after the boss are therefore put off by that much as well.
Routine GameController::WarnOfBoss(int bossId) {
    co_await Seconds(1);
    // The name is filled in while the banner is still hidden.
    if (const Ref<UpdateNameBoss> banner = warnBoss->Get<UpdateNameBoss>()) {
        banner->UpdateBossName(EnemyTemplate(bossId).name);
    }
    PlayEffect(SoundType::BossWarning);
    warnBoss->SetActive(true);
    PlayMusic(SoundType::BossAttack);
    co_await Seconds(kBossWarningSeconds);
    warnBoss->SetActive(false);
    co_await Seconds(2);
}

void GameController::SpawnWave(int index) {
    const StageWave& wave = *stageDiff.waves.at(index);
    if (wave.stopMap && background) background->StopScrollMap();
    const Ref<EnemySpawner> spawner = enemySpawnerPrefab->GetPooledInstance<EnemySpawner>();
    // The newest wave decides: one without the demand also lifts what an earlier wave left in
    // checkKillAll. The spawner keeps its own copy, by which OnSpawnerStop knows whether its end
    // matters to the clock.
    spawner->needKillAll = checkKillAll = wave.checkKillAll;
    // The handlers are connected before Spawn, so that nothing the spawner reports from its start
    // on is missed.
    spawner->onStop.Connect(this, &GameController::OnSpawnerStop);
    spawner->onEnemyKilled.Connect(this, &GameController::OnEnemyKilled);
    spawner->Spawn(stageDiff, index);
    if (esText) esText->SetText(spawner->node->name);
    currentWave = index + 1;
    PostEvent(EventID::OnChangeWave, currentWave);
}

void GameController::OnSpawnerStop(Ref<EnemySpawner> spawner) {
    // The spawner came from a pool and may serve a later wave. Were the handlers left connected,
    // that wave's kills and its stop could be counted twice.
    spawner->onStop.Disconnect(this);
    spawner->onEnemyKilled.Disconnect(this);
    if (std::exchange(spawner->needKillAll, false)) {
        checkKillAll = false;
        // The order matters: waitingKillAll is still true if AwaitWaveTime is being held, as it is
        // lowered only when that coroutine resumes. If the wave fell before the hold began, the
        // clock is told to jump.
        if (!waitingKillAll) moveFastToNextWaveWhenKillAll = true;
    }
    // This tests the count after this spawner is added, so the last one to stop ends the battle.
    // If the battle has ended already, EndGame does nothing.
    if (++spawnerCount != spawnerTotal) return;
    endSpawner = true;
    EndGame(false);
}

void GameController::InitWaveBulletKey(int id) {
    if (id == -1) return;
    // try_emplace leaves a tally that exists as it is, so repeated calls are harmless, and a wave
    // that never hits the player still shows up with 0.
    waveHit.try_emplace(id, 0);
    waveDamage.try_emplace(id, 0);
}

void GameController::RecordPlayerHit(int waveIndex, int damage) {
    if (waveIndex == -1) return;
    waveHit[waveIndex] += 1;
    // The damage is capped at playerHP as it stands now: a hit of 50 with 30 left adds 30. The
    // call must therefore come before the hit is taken off.
    waveDamage[waveIndex] += std::min(damage, GameData::Current().playerHP);
}

}  // namespace qm
