/*
 * Plays a difficulty's waves in the editor, with the map strip scrolling alongside and a plane
 * that can be dragged. StartTestInTime clears the previous test, loads the drop rules and starts
 * the RunWaves routine, which takes a pooled spawner for each wave and keeps it in listES. Kills
 * come back through OnEnemyKilled to the drop rules, and the stop of the last wave's spawner leads
 * to EndTest. The strip and the tank parent share one start, MoveMapToTime, and EndTest stops
 * both. Dragging moves either the player's plane or a path preview.
 */
#include "tools/editor/playtest/test_generate_map.h"

#include "battle/enemies/movement/move_forward.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/enemies/waves/dda_controller.h"
#include "battle/enemies/waves/enemy_spawner.h"
#include "battle/flow/background/back_ground_controler.h"
#include "battle/player/pickups/power_up.h"
#include "battle/player/player.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/animation/skeleton.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "engine/text/world_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/planes/path_line_render.h"

namespace qm {
namespace {

constexpr float kMarkedAlpha = 0.3f;
constexpr float kPlayerMargin = 0.5f;
constexpr float kPlayerReach = 0.8f;  // A finger this near the tested plane takes hold of the plane.
constexpr char kLabelName[] = "CanvasText";
constexpr float kMarkHeight = 44;
constexpr Color kAdjustedLabel = Color::Hex(0xffd34d);  // Of a wave's mark on the map strip.

}  // namespace

QM_REGISTER(TestGenerateMap);
QM_REGISTER(ControllerBGTest);
QM_REGISTER(ControllerPlayerTest);

// ---- Drop rules

int TestDrops::RuleFor(const std::vector<DropItems>& rules, int ordinal) {
    for (int i = 0; i < Count(rules); ++i) {
        const std::vector<int>& ids = rules[i].enemyID.items();
        if (ids.empty()) continue;
        bool matches = false;
        if (ids[0] == -2) {
            matches = ids.size() >= 2 && ordinal >= ids[1];
        } else if (ids[0] == -1) {
            matches = ids.size() >= 3 && ordinal >= ids[1] && ordinal <= ids[2];
        } else {
            matches = std::ranges::find(ids, ordinal) != ids.end();
        }
        if (matches) return i;
    }
    return kNone;
}

PowerUpType TestDrops::Resolve(PowerUpType type) {
    if (type != PowerUpType::Random) return type;
    const int draw = Random::Int(1, 7);
    // A draw that lands on Random's own number becomes Boost, so Random is never handed on as a
    // result.
    return static_cast<PowerUpType>(draw == static_cast<int>(PowerUpType::Random) ? static_cast<int>(PowerUpType::Boost)
                                                                                 : draw);
}

// ---- The wave player

void TestGenerateMap::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("enemySpawnerPrefab", enemySpawnerPrefab);
    fields.Require("waveText", waveText);
    fields.Require("dDAController", dDAController);
    fields.Add("warnEnemy", warnEnemy);
    fields.Add("txtEnemyID", txtEnemyID);
}

void TestGenerateMap::OnCreate() {
    EditorPanel::OnCreate();
    if (!Instance) Instance = this;
    EnemyWorkbench::instance = this;
    Scene->TestGenerateMap = this;
    stopSpanerCache = false;

    // Two nodes, one inside the other: the outer one is turned to kHeadingDown and carries the
    // movement, while the inner one has its rotation set to 0 after it is attached. Movement stays
    // off until SetPositonTankParent.
    const Ref<Node> outer = Node::Create("TankParent");
    outer->SetRotation(kHeadingDown);
    tankParentNode = Node::Create("TankParent", outer);
    tankParentNode->SetRotation(0);
    moveForwardTankParent = outer->Add<MoveForward>();
    moveForwardTankParent->speed = BackGroundControler::kGroundSpeed;
    moveForwardTankParent->SetEnabled(false);
    for (const Ref<Node> mark : warnEnemy) mark->SetActive(false);
}

void TestGenerateMap::OnDestroy() {
    if (moveForwardTankParent) Destroy(moveForwardTankParent->node);
    EditorPanel::OnDestroy();
}

bool TestGenerateMap::IsRunning() const {
    // The routine finishes once the last wave is released, while its spawner is still at work, so
    // the list has to be asked as well.
    return waves.IsRunning() || !listES.empty();
}

void TestGenerateMap::StartTestInTime(const StageDiff& diff, int waveStart, float timeStart) {
    // A new test ends the old one: its routine would otherwise release its waves beside the new one.
    waves.Stop();
    ReturnSpawners();
    SetUpDrops();
    waves = Run(RunWaves(diff, waveStart, timeStart));
    Log::Error("START SPAWN TURN");
}

void TestGenerateMap::SetUpDrops() {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    if (!diff) return;
    dropItems = diff->dropItems.items();
    useDropItems = !dropItems.empty();
    PlayerPrefsManager::dropItemEnemyCount.Set(0);
    // One counter for each rule: how many of its power-ups have dropped so far in this test. It
    // must keep the length of dropItems, since both are read with the same index.
    itemIndexIndropItems.assign(dropItems.size(), 0);
}

// The difficulty is taken by value because the routine outlives the call that starts it: its own
// copy lasts across every wait, where a reference could be left dangling.
Routine TestGenerateMap::RunWaves(StageDiff diff, int waveStart, float timeStart) {
    listES.clear();
    stopSpanerCache = false;
    int index = waveStart;
    float ticks = timeStart;
    if (index >= Count(diff.waves)) {
        // Nothing to release, and so nothing that would ever end the test.
        EndTest();
        co_return;
    }
    while (index < Count(diff.waves)) {
        const std::shared_ptr<StageWave> wave = diff.waves[index];
        // Map speed brings waves forward: a wave at 30 is due at tick 15 when the speed is 2. Time
        // goes in whole seconds, so from 0 a wave due at 12.5 comes at tick 13.
        while (ticks < wave->time / PlayerPrefsManager::mapSpeed()) {
            co_await Seconds(1);
            ticks += 1;
        }
        waveText->SetText(Format(Localize("editor_wave_number"), index + 1));
        if (wave->warn) {
            for (const Ref<Node> mark : warnEnemy) mark->SetActive(true);
            for (int second = 0; second < kWarnSeconds; ++second) co_await Seconds(1);
            for (const Ref<Node> mark : warnEnemy) mark->SetActive(false);
        }
        // A stop may have been asked for during the waits above, so the flag is read again before
        // a spawner is taken from the pool.
        if (stopSpanerCache) co_return;

        const Ref<EnemySpawner> spawner = enemySpawnerPrefab->GetPooledInstance<EnemySpawner>();
        listES.push_back(spawner);
        // A pooled spawner may come back from an earlier test: one subscription each, never two.
        spawner->onEnemyKilled.Disconnect(this);
        spawner->onStop.Disconnect(this);
        spawner->onEnemyKilled.Connect(this, &TestGenerateMap::OnEnemyKilled);
        spawner->Spawn(diff, index);
        ++index;
        // The index has already moved on, so equality means that the last wave was just released.
        // Earlier spawners get no onStop connection: one of them stopping does not end the test.
        if (index == Count(diff.waves) || stopSpanerCache) {
            spawner->onStop.Connect(this, &TestGenerateMap::OnSpawnerStop);
            if (stopSpanerCache) co_return;
        }
    }
}

// The flag stays set until RunWaves clears it at the start of the next test.
void TestGenerateMap::SetStopSpawn(bool stop) {
    stopSpanerCache = stop;
    if (stop) ReturnSpawners();
}

// Stops the routine itself and does not go through EndTest, so Scene->OnSpawnerStop is not emitted
// here.
void TestGenerateMap::StopTestOnClick() {
    waves.Stop();
    ReturnSpawners();
}

void TestGenerateMap::Release(Ref<EnemySpawner> spawner) {
    if (!spawner) return;
    // The connections go before the spawner does, so that whoever takes it from the pool next does
    // not call back into this test.
    spawner->onEnemyKilled.Disconnect(this);
    spawner->onStop.Disconnect(this);
    spawner->ReturnToPool();
}

void TestGenerateMap::ReturnSpawners() {
    // The list is emptied before the first release, so a change to listES during the loop cannot
    // disturb the iteration.
    for (const Ref<EnemySpawner> spawner : std::exchange(listES, {})) Release(spawner);
}

void TestGenerateMap::OnSpawnerStop(Ref<EnemySpawner> spawner) {
    // Taken off the list first, since EndTest releases whatever is still on it, and this spawner
    // would otherwise go back to the pool in the middle of its own signal.
    std::erase(listES, spawner);
    spawner->onStop.Disconnect(this);
    spawner->onEnemyKilled.Disconnect(this);
    EndTest();
}

void TestGenerateMap::EndTest() {
    if (Scene->ControllerBGTest) Scene->ControllerBGTest->StopMove();
    StopMoveTankParent();
    Log::Error("END SPAWN TURN");
    waveText->SetText("");
    SetStopSpawn(true);
    // Emitted last, so that listeners find the strip stopped and the list of spawners empty.
    Scene->OnSpawnerStop.Emit();
}

void TestGenerateMap::OnEnemyKilled(Ref<Airplane> plane) {
    Run(DropAfterKill(plane));
}

// Without drop rules a plane drops its own power-up. With them, each kill under a rule drops the
// next item of that rule's list: with two items, the first kill drops item 0, the second drops
// item 1 and uses the rule up, and later kills drop nothing.
Routine TestGenerateMap::DropAfterKill(Ref<Airplane> plane) {
    co_await EndOfFrame();
    // The plane may have been destroyed while the routine waited for the end of the frame.
    if (!plane) co_return;
    const Vec2 position = plane->node->Position();
    if (!useDropItems) {
        SpawnBonusItem(position, plane->powerUp);
        co_return;
    }
    const auto enemy = plane.As<EnemyAirplane>();
    if (!enemy || enemy->dropItemID == TestDrops::kNone) co_return;
    const int rule = enemy->dropItemID;
    if (rule >= Count(dropItems)) co_return;
    const int dropped = itemIndexIndropItems.at(rule);
    const int total = Count(dropItems[rule].powerUp);
    if (dropped < total) {
        itemIndexIndropItems[rule] = dropped + 1;
        std::erase(airplaneCanDropItem, plane);
        SpawnBonusItem(position, dropItems[rule].powerUp[dropped]);
        if (dropped + 1 == total) UseUpRule(rule);
    } else {
        UseUpRule(rule);
    }
}

// Gives the planes still marked for a spent rule their full opacity back and forgets them. Entries
// whose plane is gone are cleared out on the way, whatever their rule. Going from the end keeps an
// erase from shifting entries not yet visited.
void TestGenerateMap::UseUpRule(int rule) {
    for (int i = Count(airplaneCanDropItem) - 1; i >= 0; --i) {
        const auto marked = airplaneCanDropItem[i].As<EnemyAirplane>();
        if (marked && marked->dropItemID != rule) continue;
        if (marked && marked->skeletonAnimatorPlane) marked->skeletonAnimatorPlane->SetAlpha(1);
        airplaneCanDropItem.erase(airplaneCanDropItem.begin() + i);
    }
}

// A plane that a rule covers is faded, to show that its kill can drop something, and listed so
// that UseUpRule can undo the fade. The index returned is the one DropAfterKill expects to find in
// the plane's dropItemID.
int TestGenerateMap::CheckItemDrop(const EnemyAirplane& plane) {
    if (dropItems.empty()) return TestDrops::kNone;
    const int rule = TestDrops::RuleFor(dropItems, plane.dropItemEnemyID);
    if (rule == TestDrops::kNone) return rule;
    airplaneCanDropItem.push_back(const_cast<EnemyAirplane*>(&plane));
    if (plane.skeletonAnimatorPlane) plane.skeletonAnimatorPlane->SetAlpha(kMarkedAlpha);
    return rule;
}

void TestGenerateMap::SpawnBonusItem(Vec2 position, PowerUpType type) {
    // The range is tested before Random is resolved, so None and values past HoleItem drop
    // nothing. A type with no entry in the power-up table is dropped just as quietly below.
    if (type == PowerUpType::None || static_cast<int>(type) > static_cast<int>(PowerUpType::HoleItem)) return;
    type = TestDrops::Resolve(type);
    const PowerUpData& powerUps = DataManager::Instance().powerUps;
    if (!powerUps.contains(type) || !powerUps.at(type)) return;
    currentPowerUp = PowerUp::Drop(type, position);
}

void TestGenerateMap::LabelPlane(Airplane& plane, int enemyId, bool adjusted) {
    if (!txtEnemyID) return;
    const std::vector<Node*>& children = plane.node->Children();
    // Only the last child is looked at: if it bears the label's name it gets the new text, so
    // labelling a plane again does not stack a second label on it.
    Ref<Node> label = !children.empty() && children.back()->name == kLabelName ? children.back() : nullptr;
    if (!label) {
        label = Instantiate(txtEnemyID->Get<WorldText>(), plane.node)->node;
        label->name = kLabelName;
        label->SetActive(true);
    }
    const Ref<WorldText> text = label->Get<WorldText>();
    text->SetText(ToText(enemyId));
    text->SetColor(adjusted ? kAdjustedLabel : kWhite);
}

void TestGenerateMap::SetPositonTankParent(Vec2 position) {
    moveForwardTankParent->node->SetPosition(position);
    moveForwardTankParent->SetEnabled(true);
}

void TestGenerateMap::StopMoveTankParent() {
    moveForwardTankParent->SetEnabled(false);
    moveForwardTankParent->node->SetPosition({0, 0});
}

// ---- The map strip

void ControllerBGTest::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("strip", strip);
    fields.Require("scrollRect", scrollRect);
    fields.Require("markTemplate", markTemplate);
    fields.Add("tankParentCache", tankParentCache);
}

void ControllerBGTest::OnStart() {
    Scene->ControllerBGTest = this;
    // The strip's place at time 0, from which MoveMapToTime measures, so it has to be read before
    // anything moves the strip.
    cachePosition = strip->anchoredPosition();
    // The strip runs its whole height in the stage's time, so that each wave's mark reaches the line at the
    // foot of the view as its time comes.
    valueDeltaSec = strip->height() / kStageSeconds;
    Redraw();
}

void ControllerBGTest::Redraw() {
    const Ref<Node> marks = strip->node;
    for (Node* child : marks->Children()) {
        if (child->name.starts_with("Mark")) Destroy(child);
    }
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    if (!diff) return;
    const float height = strip->height();
    Ref<Text> last;
    float lastY = 0;
    for (int i = 0; i < Count(diff->waves); ++i) {
        const float y = height * std::min(diff->waves[i]->time / kStageSeconds, 1.0f);
        // Waves that start together share a mark.
        if (last && std::abs(y - lastY) < kMarkHeight) {
            last->SetText(last->text() + "," + ToText(i + 1));
            continue;
        }
        const Ref<Node> mark = Instantiate(markTemplate->Get<UiRect>(), marks)->node;
        mark->name = "Mark" + ToText(i + 1);
        mark->SetActive(true);
        mark->Get<UiRect>()->SetAnchoredPosition({0, y});
        last = mark->GetInChildren<Text>();
        last->SetText(ToText(i + 1));
        lastY = y;
    }
}

void ControllerBGTest::MoveMapToTime(float time) {
    // Placed from the starting position and not from the current one, so calls do not add up;
    // OnUpdate then carries on from here frame by frame.
    strip->SetAnchoredPosition({cachePosition.x, cachePosition.y - valueDeltaSec * time});
    isMoving = true;
    // Scrolling by hand is off while the strip runs, or it would pull against OnUpdate; StopMove
    // gives it back.
    scrollRect->SetEnabled(false);
    if (Scene->TestGenerateMap) {
        Scene->TestGenerateMap->SetPositonTankParent(tankParentCache ? tankParentCache->Position() : Vec2{0, 0});
    }
}

void ControllerBGTest::StopMove() {
    isMoving = false;
    scrollRect->SetEnabled(true);
}

void ControllerBGTest::OnUpdate() {
    if (!isMoving) return;
    const Vec2 at = strip->anchoredPosition();
    strip->SetAnchoredPosition({at.x, at.y - valueDeltaSec * Time::Delta()});
}

// ---- Dragging the plane

void ControllerPlayerTest::Describe(Fields& fields) {
    fields.Add("player", player);
    fields.Add("startPosition", startPosition);
}

void ControllerPlayerTest::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    topRight = camera->ViewportToWorld({1, 1}) - Vec2(kPlayerMargin, kPlayerMargin);
    // Mirroring the corner holds for a view centred on the world's origin.
    bottomLeft = -topRight;
    // A plane already handed over, as PlayerEditPanel does, is kept.
    if (!player) player = MakeDefaultPlayer();
}

Ref<Player> ControllerPlayerTest::MakeDefaultPlayer() {
    const DataManager& data = DataManager::Instance();
    const Ref<PlayerPlane> plane = data.playerPlanes.at(0);
    const Ref<Player> made = plane->planePrefab->Get<Player>()->GetPooledInstance<Player>(startPosition,
                                                                                         plane->planePrefab->Rotation());
    made->SetUpPlayer(plane, PlayerPrefsManager::playerPlaneDataList().at(0), {}, {}, 0, 0);
    made->HideMenuShadow();
    made->SetCollidersEnabled(true);
    return made;
}

void ControllerPlayerTest::BringBack() {
    if (!player) return;
    // Only a hidden or dead plane returns to the start; one still flying keeps its place. Both get
    // full health.
    if (!player->node->IsActive() || player->isDead()) {
        player->node->SetActive(true);
        player->node->SetPosition(startPosition);
    }
    player->SetHealthPoint(player->maxHealthPoint);
}

Ref<PathLineRender> ControllerPlayerTest::PreviewAt(Vec2 point) {
    for (const Ref<PathLineRender>& preview : Scenes::FindAll<PathLineRender>()) {
        if (preview->IsNear(point)) return preview;
    }
    return nullptr;
}

void ControllerPlayerTest::OnUpdate() {
    if (!player) return;
    const Ref<Camera> camera = Camera::Main();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // Decided once, when the finger comes down: a touch that begins over the interface or
            // outside the camera's view drags nothing until it is lifted, wherever it goes.
            dragging = !touch.overUi && camera->ScreenRect().Contains(touch.position);
            currentMousePos = touch.position;
            const Vec2 at = camera->ScreenToWorld(touch.position);
            // The plane keeps what lands on it; a path drawn across it is taken hold of elsewhere.
            const bool onPlane = Distance(at, player->node->Position()) <= kPlayerReach;
            draggedPreview = dragging && !onPlane ? PreviewAt(at) : nullptr;
        } else if (touch.lifted()) {
            dragging = false;
            draggedPreview = nullptr;
        } else if (dragging) {
            // Moves by the finger's travel since the last frame, measured in the world, so what is
            // held keeps its distance from the finger and does not jump under it. With no preview
            // held, a finger far from the plane moves it too.
            const Vec2 moved = camera->ScreenToWorld(touch.position) - camera->ScreenToWorld(currentMousePos);
            if (draggedPreview) {
                draggedPreview->MoveTo(draggedPreview->node->LocalPosition() + moved);
            } else {
                player->node->Move(moved);
            }
            currentMousePos = touch.position;
        }
        // Only the first touch counts; further fingers are ignored.
        break;
    }
    Vec2 at = player->node->Position();
    // Runs every frame, not just during a drag, so the plane is brought back inside the margins
    // however it left them.
    const Vec2 held = glm::clamp(at, bottomLeft, topRight);
    if (held != at) player->node->SetPosition(held);
}

}  // namespace qm
