/*
 * Sends the planes of one wave, each from its own timed routine: a plane is taken from the pool,
 * given rewards, stats and orders, then flown in to its path or placed on it directly. The counter
 * planesLeft, filled before the first release and lowered as watched planes die, decides when the
 * wave ends and the spawner returns to its pool. Slots in planes follow the order of sending,
 * while indices into enemies follow the wave's list, so the two must not be mixed. The resting
 * variant reuses the same movement and adds stops at chosen waypoints.
 */
#include "battle/enemies/waves/enemy_spawner.h"

#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/bosses/boss_skills.h"
#include "battle/enemies/planes/enemy_airplane_boss_event.h"
#include "battle/enemies/waves/dda_controller.h"
#include "battle/enemies/waves/enemy_workbench.h"
#include "battle/enemies/waves/wave_orders.h"
#include "battle/flow/game_controller.h"
#include "battle/player/guns/laser_bullet.h"
#include "battle/player/units/airplane_behavior.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "data/resources/resource_cached_loader.h"
#include "data/stage/boss_event_data.h"
#include "data/stage/stage_path.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_path.h"

namespace qm {

namespace {

constexpr float kEntrySecondsPerRate = 2;
constexpr float kRollPose = 0.1f;

Vec2 EntryPoint(StagePathStartFrom side) {
    switch (side) {
        case StagePathStartFrom::Left: return {-5, 3};
        case StagePathStartFrom::Right: return {5, 3};
        case StagePathStartFrom::Down: return {0, -7};
        default: return {0, 6};
    }
}

Airplane& TemplateOf(const StageEnemy& enemy) {
    return *DataManager::Instance().getEnemyById(enemy.TemplateId())->Get<Airplane>();
}

bool Counts(const Airplane& plane) {
    return plane.airplaneType != AirplaneType::ObjectMap;
}

void SetColliders(Airplane& plane, bool enabled) {
    for (const Ref<Collider> collider : plane.node->GetAllInChildren<Collider>())
        collider->SetEnabled(enabled);
}

// What scrolls with the ground, if anything does.
Ref<Node> TankParent() {
    // The battle's ground comes first; the workbench is asked only when there is no battle
    // controller or it has no tankParent.
    if (const Ref<GameController> battle = GameController::Instance; battle && battle->tankParent) {
        return battle->tankParent;
    }
    return EnemyWorkbench::instance ? EnemyWorkbench::instance->tankParent() : nullptr;
}

void Pose(Airplane& plane, const StagePath& path) {
    const TweenPath& route = *path.Path();
    if (route.options.orientType == OrientType::None) plane.node->SetRotation(kHeadingDown);
    // Applied after the default heading, so a configured rotation overrides it.
    if (path.configRotate) plane.node->SetRotation(path.eulConfig);
    // Without an animator the roll is skipped too, and manualTurn keeps the value copied from the
    // prefab.
    if (!plane.animator) return;

    if (route.easeType != Ease::Linear && route.easeCurve.empty()) {
        plane.animator->SetBool(Constants::kAnimParamAttack, true);
    }
    if (path.roll != StagePathRoll::None) {
        plane.manualTurn = true;
        plane.Turn(path.roll == StagePathRoll::Left ? -kRollPose : kRollPose);
    }
}

// Runs on the plane, so that it ends with the plane's life.
Routine Rest(Ref<Airplane> plane, float seconds) {
    // The plane has to stand still while it fires, so its tweens stop before the guns start and
    // resume only after they cease.
    Tween::PauseAll(plane->node);
    plane->Fire(false);
    co_await Seconds(seconds);
    if (plane->isDead()) co_return;
    plane->CeaseFire();
    Tween::ResumeAll(plane->node);
}

}  // namespace

QM_REGISTER(EnemySpawner);
QM_REGISTER(RestEnemySpawner);

void EnemySpawner::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Require("BaseEnemyPower", baseEnemyPower);
    fields.Require("PathsCachedLoader", pathsCachedLoader);
    fields.Require("laserPrefab", laserPrefab);
}

void EnemySpawner::Spawn(const StageDiff& diff, int index) {
    diffInfo = diff;
    waveIndex = index;
    wave = diff.waves.at(index);
    enemies = wave->planes.items();
    planes.clear();
    flyingIn.clear();
    laserLinks.Reset(wave->lasers.items());

    // Counted from the templates before any release, so an early death cannot bring the count to
    // zero while other planes are still to come. Two planes and one map object give 2.
    planesLeft = 0;
    for (const StageEnemy& enemy : enemies) planesLeft += Counts(TemplateOf(enemy));
    for (int i = 0; i < Count(enemies); ++i) Run(Release(i));
    if (GameController::Instance) GameController::Instance->InitWaveBulletKey(index);
    // No routine runs for an empty wave, so nothing else would end it. Waiting a frame keeps
    // onStop from being emitted inside Spawn.
    if (enemies.empty()) After(NextFrame(), [this] { OnSpawnerStop(); });
}

// Three map objects leave planesLeft at 0 from the start, so the size check at the end holds back
// the stop until the third has been sent.
Routine EnemySpawner::Release(int index) {
    // Map speed shortens the wait: a time of 6 at speed 1.5 takes 4 seconds. The speed is read
    // once, so a change during the wait does not move this release.
    co_await Seconds(enemies.at(index).time / PlayerPrefsManager::mapSpeed());
    InitPlaneAtIndex(index);
    // If the wave ended during the call above, the spawner is back in its pool and must neither
    // light beams nor stop a second time.
    if (!IsLive()) co_return;
    laserLinks.Light(planes, laserPrefab);
    // A wave of nothing but scenery has no death to end it.
    if (planesLeft == 0 && planes.size() == enemies.size()) OnSpawnerStop();
}

void EnemySpawner::InitPlaneAtIndex(int index) {
    const StageEnemy& enemy = enemies.at(index);
    Airplane& prefab = TemplateOf(enemy);
    const Ref<Airplane> plane = prefab.GetPooledInstance<Airplane>(node->Position());
    // Map objects get a slot as well, so the size tells how many were sent. Slots are emptied
    // later but not erased, which keeps the numbers that the laser links use.
    planes.push_back(plane);
    // Watching a map object would let its death lower a count that never included it.
    if (Counts(*plane)) Watch(plane);
    if (plane->airplaneType == AirplaneType::Boss && GameController::Instance) {
        GameController::Instance->bossComing = true;
    }

    // A pooled plane may still have manualTurn set by a roll in Pose, so the prefab's value is put
    // back at each send.
    plane->manualTurn = prefab.manualTurn;
    if (plane->renderer && enemy.layer != 0) plane->renderer->SetSortingOrder(enemy.layer);
    GiveRewards(*plane, enemy);
    GiveStats(*plane, index);
    SetUpSpecialEnemyType(*plane, index);
    // The orders refer to the entry in enemies and to its stats without copying them, so they hold
    // only as long as this wave's data does.
    plane->TakeOrders({enemy, StatsOf(enemy), waveIndex, index, Adjustments()});

    const StagePath& path = PathOf(enemy);
    // A path without waypoints must not reach FlyIn, which reads the first one. JoinPath copes
    // with it: MoveAlongPath sends the plane back to its pool.
    if (path.moveToPath == StagePathStartFrom::First || path.Path()->wps.empty()) {
        JoinPath(plane, index);
    } else {
        FlyIn(plane, index);
    }
    // Planes sent after this one are fetched from the pool at this position, before their own path
    // places them.
    if (index == 0) node->SetPosition(plane->node->Position());
}

void EnemySpawner::GiveRewards(Airplane& plane, const StageEnemy& enemy) const {
    plane.goldReward = enemy.coin;
    // A fixed item wins over the draw. Slot k of the rates stands for enum value k + 1, and -1,
    // nothing drawn, becomes value 0.
    plane.powerUp = enemy.item != PowerUpType::None ? enemy.item : static_cast<PowerUpType>(RandomItem() + 1);
}

int EnemySpawner::RandomItem() const {
    const int draw = Random::Int(0, 100);
    float percent = 0;
    for (int k = 0; k < std::min(Count(diffInfo.itemRate), PowerUpRate::kCount); ++k) {
        // Rates add up to thresholds. With rates 10 and 5, a draw of 12 is not below 10 but is
        // below 15, which gives slot 1; a draw of 40 passes both and gives -1.
        percent += diffInfo.itemRate[k].rate;
        if (draw < percent) return k;
    }
    return -1;
}

void EnemySpawner::GiveStats(Airplane& plane, int index) const {
    const StageEnemy& enemy = enemies.at(index);
    const DDAWaveInfo* rule = DDAController::AdjustmentFor(waveIndex, index, Adjustments());
    if (EnemyWorkbench::instance) EnemyWorkbench::instance->LabelPlane(plane, enemy.ID, rule != nullptr);

    const EnemyStatSet& stats = StatsOf(enemy);
    // The percentages are fractions added to 1, and a missing rule adds 0. With hp 50,
    // HPMultiplier 1.5 and hpPercent 0.25, the result is 93.75, floored to 93.
    const float hpFactor = diffInfo.HPMultiplier * (1 + (rule ? rule->hpPercent : 0));
    const float damFactor = diffInfo.ATKMultiplier * (1 + (rule ? rule->damPercent : 0));
    plane.SetupAirplane(FloorToInt(stats.hp * hpFactor), FloorToInt(stats.dam * damFactor), waveIndex);
}

void EnemySpawner::SetUpSpecialEnemyType(Airplane& plane, int index) const {
    auto* visitor = dynamic_cast<EnemyAirplaneBossEvent*>(&plane);
    const auto* event = dynamic_cast<const BossEventWave*>(wave.get());
    // An event plane in an ordinary wave is left as it is, and so is any other plane in an event
    // wave.
    if (!visitor || !event) return;
    // The event's stats run parallel to its planes, so there must be an entry at this position.
    const EventEnemyStat& stat = event->enemyStat.at(index);
    visitor->SetupEventAirplane(stat.baubleCanGet, stat.liveTime);
}

void EnemySpawner::FlyIn(Ref<Airplane> plane, int index) {
    const StageEnemy& enemy = enemies.at(index);
    const StagePath& path = PathOf(enemy);
    const Vec2 from = EntryPoint(path.moveToPath);
    // The same point at which MoveAlongPath starts, offset included, so the plane does not jump
    // when it joins its path.
    const Vec2 to = path.Path()->wps.front() + enemy.offset;

    flyingIn.push_back(plane);
    // Off until the plane is on its path. Both arrival and a death on the way turn them on again,
    // or the pooled plane would come back without them.
    SetColliders(*plane, false);
    plane->node->SetPosition(from);
    if (path.orient) plane->node->SetRotation(AngleOf(to - from));

    const auto arrive = [this, plane, index] {
        SetColliders(*plane, true);
        // OnSpawnerStop empties flyingIn, so a plane no longer listed has no wave to join.
        if (std::erase(flyingIn, plane) > 0) {
            JoinPath(plane, index);
        } else {
            plane->ReturnToPool();  // Scenery whose wave has ended, and taken its route along.
        }
    };
    // The duration ignores distance and map speed: a rateMoveToPath of 1.5 takes 3 seconds from
    // any side.
    Tween::Move(plane->node, to, kEntrySecondsPerRate * path.rateMoveToPath).OnComplete({this, arrive});
}

void EnemySpawner::JoinPath(Ref<Airplane> plane, int index) {
    // A tween that is not alive means the plane did not start on a path, so it must not be set
    // firing.
    if (MoveAlongPath(plane, index).IsAlive()) SetUpPlane(plane, index);
}

Tween EnemySpawner::MoveAlongPath(Ref<Airplane> plane, int index) {
    const StageEnemy& enemy = enemies.at(index);
    const StagePath& path = PathOf(enemy);
    const TweenPath& route = *path.Path();
    if (route.wps.empty()) {
        plane->ReturnToPool();
        return {};
    }

    const Vec2 start = route.wps.front() + enemy.offset;
    plane->node->SetPosition(start);
    if (const Ref<Node> ground = route.options.isLocal ? TankParent() : nullptr) {
        plane->node->SetParent(ground);
        // The start is measured from where the ground has scrolled to: a start at y 4 with the
        // ground at y -10 puts the plane at y -6.
        plane->node->SetPosition(start + Vec2(0, ground->Position().y));
    }
    Pose(*plane, path);

    const float speed = StatsOf(enemy).speed * PlayerPrefsManager::mapSpeed();
    const Tween flight =
        route.Send(plane->node, speed, enemy.offset, Scenes::FindWithTag(Constants::kTagPlayer));
    // A path that removes its plane at the end does not activate the behavior, and neither does a
    // local one.
    if (path.destroyOnComplete) {
        flight.OnComplete({plane, &Airplane::ReturnToPool});
    } else if (!route.options.isLocal && plane->behavior) {
        flight.OnComplete({plane->behavior, &AirplaneBehavior::Activate});
    }
    return flight;
}

void EnemySpawner::SetUpPlane(Ref<Airplane> plane, int /*index*/) {
    if (!Counts(*plane)) return;
    plane->Fire(false);
    if (const Ref<Boss> boss = plane.As<Boss>()) {
        if (const auto mitosis = boss->skill.As<AirplaneSkillMitosis>()) mitosis->spawner = this;
    }
}

void EnemySpawner::Adopt(Ref<Airplane> plane) {
    // Adopt has to come while the count is above 0, since reaching 0 has already stopped the wave.
    ++planesLeft;
    Watch(plane);
}

void EnemySpawner::Watch(Ref<Airplane> plane) {
    plane->onKilled.Connect(this, &EnemySpawner::OnEnemyKilled);
    plane->onDied.Connect(this, &EnemySpawner::OnEnemyDied);
}

void EnemySpawner::OnEnemyKilled(Ref<Airplane> plane) {
    onEnemyKilled.Emit(plane);
}

void EnemySpawner::OnEnemyDied(Ref<Airplane> plane) {
    // The plane's object is used again, and a connection left behind would report its next life to
    // this spawner.
    plane->onKilled.Disconnect(this);
    plane->onDied.Disconnect(this);
    if (plane->behavior) plane->behavior->Deactivate();
    if (std::erase(flyingIn, plane) > 0) SetColliders(*plane, true);

    // The pool may send the same object again in this wave, under a new number.
    for (int i = 0; i < Count(planes); ++i) {
        if (planes[i] != plane) continue;
        // Cut expects the slot in order of sending, which is i, not the plane's index in enemies.
        laserLinks.Cut(i);
        planes[i] = nullptr;
    }
    if (--planesLeft == 0) OnSpawnerStop();
}

void EnemySpawner::OnSpawnerStop() {
    flyingIn.clear();
    // Listeners hear of the stop before the spawner goes back to its pool.
    onStop.Emit(this);
    ReturnToPool();
}

const StagePath& EnemySpawner::PathOf(const StageEnemy& enemy) const {
    const Ref<StagePath> path =
        pathsCachedLoader->Load<StagePath>(std::string(StagePath::kFolder) + enemy.path);
    if (!path) Fail("wave {} names the path '{}', which does not exist", waveIndex, enemy.path);
    return *path;
}

const EnemyStatSet& EnemySpawner::StatsOf(const StageEnemy& enemy) const {
    // The stage's own set needs an index of 0 or more and an entry for ID. Otherwise the first
    // base set is used, looked up by TemplateId instead.
    if (enemy.SetIndex >= 0 && diffInfo.StatSets.contains(enemy.ID)) {
        return *diffInfo.StatSets.at(enemy.ID)->Values.at(enemy.SetIndex);
    }
    const auto& base = baseEnemyPower->diffs.at(0).StatSets;
    return *base.at(enemy.TemplateId())->Values.at(0);
}

// A difficulty whose adjustment is turned off adjusts nobody, whatever class was set up before.
const DDAData* EnemySpawner::Adjustments() const {
    if (!diffInfo.applyDDA) return nullptr;
    const int userClass = GameData::UserClass();
    // A class outside the list gets null, which means no adjustment.
    return userClass >= 0 && userClass < Count(diffInfo.dDADatas) ? diffInfo.dDADatas[userClass].get()
                                                                  : nullptr;
}

void RestEnemySpawner::Describe(Fields& fields) {
    EnemySpawner::Describe(fields);
    fields.Add("restPoints", restPoints);
    fields.Add("restTime", restTime);
}

// The base class starts the flight and this adds the stops. With restPoints {2} and restTime 3, a
// plane halts at waypoint 2, fires for 3 seconds and flies on.
Tween RestEnemySpawner::MoveAlongPath(Ref<Airplane> plane, int index) {
    const auto check = [this, plane](int point) {
        if (std::find(restPoints.begin(), restPoints.end(), point) != restPoints.end()) {
            plane->Run(Rest(plane, restTime));
        }
    };
    return EnemySpawner::MoveAlongPath(plane, index).OnWaypoint({this, check});
}

}  // namespace qm
