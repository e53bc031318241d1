/*
 * Runs a boss built of parts together with the controller that sends enemy waves beside it, in
 * three runs. The ship's Fire starts run 0; when one part is left unbroken, OpenPhase2 cuts that
 * run short and run 1 follows. After it part 0 opens and fights until activeFasterModePart is set,
 * which brings run 2. The runs hand over through stopedSpawn: the last spawner's stop sets it, and
 * AwaitRun waits for it and clears it.
 */
#include "battle/enemies/bosses/boss_mother_ship.h"

#include "battle/player/guns/bullet_spawner.h"
#include "engine/base/log.h"

namespace qm {

namespace {

constexpr Vec2 kRetreat{0, 12};
constexpr float kRetreatSeconds = 3;
constexpr float kWarningSeconds = 2;
constexpr float kCoreOpeningSeconds = 5.2f;

}  // namespace

QM_REGISTER(BossMotherShip);
QM_REGISTER(BossMotherShipController);

void BossMotherShip::Describe(Fields& fields) {
    PartBoss::Describe(fields);
    fields.Require("bossController", bossController);
    fields.Require("bulletSpawnerPartMain", bulletSpawnerPartMain);
}

void BossMotherShip::OnEnable() {
    openPhase2Check = false;
    PartBoss::OnEnable();
    // Part 0 stays out of play until FinalSpawner turns it on.
    parts.at(0)->node->SetActive(false);
}

void BossMotherShip::Fire(bool /*aPresent*/) {
    if (isDead()) return;
    FireBoss();
    if (!activeFasterModePart) bossController->Fire(0);
}

void BossMotherShip::FireBoss() {
    FireSequence();
    FirePlayer();
}

void BossMotherShip::OnPartsUnbroken(int count) {
    if (count == 1) OpenNewPhase();
}

void BossMotherShip::OpenNewPhase() {
    // Passes once in each use: a second StopSpawner would compete with the first for the same
    // stopedSpawn flag.
    if (!std::exchange(openPhase2Check, true)) bossController->OpenPhase2();
}

void BossMotherShip::OnPartsDestroyed() {
    PartBoss::OnPartsDestroyed();
    Tween::Move(node, kRetreat, kRetreatSeconds);
}

void BossMotherShipController::Describe(Fields& fields) {
    WaveSender::Describe(fields);
    fields.Require("bossMotherShip", bossMotherShip);
    fields.Require("myStageData", myStageData);
    fields.Require("parts", parts);
    fields.Add("warnEnemy", warnEnemy);
    fields.Require("skillProtect", skillProtect);
    fields.Operation("OpenPhase2", &BossMotherShipController::OpenPhase2);
}

void BossMotherShipController::OnCreate() {
    bossMotherShip->onKilled.Connect(this, &BossMotherShipController::StandDown);
}

void BossMotherShipController::StandDown() {
    StopAllRoutines();
    // The list is emptied as it is taken, and a spawner that is already gone is skipped.
    for (const Ref<EnemySpawner> spawner : std::exchange(watched, {})) {
        if (spawner) spawner->onStop.Disconnect(this);
    }
    // Left true, it would let the first AwaitRun of a later fight pass at once.
    stopedSpawn = false;
    ShowWarning(false);
    if (skillProtect) skillProtect->SetActive(false);
}

void BossMotherShipController::Fire(int value) {
    Log::Info("{}   value phase ", value);
    Run(SendWaves(myStageData.at(value)->diffs.at(0)));
    Log::Info("START SPAWN TURN");
}

// Taken by value, so that the coroutine owns its copy across the waits.
Routine BossMotherShipController::SendWaves(StageDiff stageDiff) {
    // Clears the request that ended the run before, or this one would stop after a single wave.
    stopSpawn = false;
    int clock = 0;
    for (int i = 0; i < Count(stageDiff.waves); ++i) {
        co_await AwaitWave(*stageDiff.waves[i], clock);
        if (stageDiff.waves[i]->warn) co_await Warn();
        const Ref<EnemySpawner> spawner = Send(stageDiff, i);
        // A stop request still lets the current wave out: made while wave 2 of 0 to 4 is awaited,
        // it sends 2 and drops 3 and 4. Only the last spawner sent is watched.
        if (stopSpawn || i == Count(stageDiff.waves) - 1) {
            watched.push_back(spawner);
            spawner->onStop.Connect(this, &BossMotherShipController::OnSpawnerStop);
            co_return;
        }
    }
    stopedSpawn = true;  // A run without waves has nothing to wait for.
}

Routine BossMotherShipController::Warn() {
    ShowWarning(true);
    co_await Seconds(kWarningSeconds);
    ShowWarning(false);
}

void BossMotherShipController::ShowWarning(bool shown) const {
    for (const Ref<Node> mark : warnEnemy) {
        if (mark) mark->SetActive(shown);
    }
}

void BossMotherShipController::OnSpawnerStop(Ref<EnemySpawner> spawner) {
    spawner->onStop.Disconnect(this);
    std::erase(watched, spawner);
    Log::Info("END SPAWN TURN");
    stopedSpawn = true;
}

Routine BossMotherShipController::AwaitRun() {
    co_await Until([this] { return stopedSpawn; });
    // Used up here, so that the next AwaitRun waits for its own run.
    stopedSpawn = false;
}

void BossMotherShipController::OpenPhase2() {
    stopSpawn = true;
    Run(StopSpawner());
}

Routine BossMotherShipController::StopSpawner() {
    // Passes at once if run 0 has already ended by itself.
    co_await AwaitRun();
    Fire(1);
    co_await FinalSpawner();
}

Routine BossMotherShipController::FinalSpawner() {
    BossMotherShip& ship = *bossMotherShip;
    co_await AwaitRun();
    skillProtect->SetActive(false);
    parts.at(0)->node->SetActive(true);
    ship.CeaseFire();
    ship.CeaseFirePlayer();
    co_await Seconds(kCoreOpeningSeconds);

    // FireBoss and not Fire, which could send the waves of run 0 again.
    ship.FireBoss();
    ship.FireGuns({ship.bulletSpawnerPartMain});
    co_await Until([&] { return ship.activeFasterModePart; });

    ship.bulletSpawnerPartMain->CeaseFire();
    // The protection stays up for the length of run 2 and drops when its last spawner stops.
    skillProtect->SetActive(true);
    Fire(2);
    co_await AwaitRun();
    skillProtect->SetActive(false);
}

}  // namespace qm
