/*
 * Brings the player's plane and its wingman into battle, steers the plane by touch and ties it to
 * the health bar, the skill buttons and the game controller. A plane is taken from the pool, set
 * up, watched and flown in, and fires only on arrival. At the start of a battle `player` is set on
 * arrival too, so steering and the pickup operations do nothing until then. A death stops time and
 * ends the game; RegeneratePlayer can then send in a plane that carries on from the fallen one.
 * The flight in `flyIn` and the flag `gameEnded` both hold steering back.
 */
#include "battle/player/player_controller.h"

#include "battle/flow/background/full_width_scroller.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/hud/display_score.h"
#include "battle/flow/hud/progress_button.h"
#include "battle/player/ai_controller.h"
#include "battle/player/pets/pet.h"
#include "battle/player/pets/pet_controller.h"
#include "battle/player/pickups/currency_controller.h"
#include "battle/player/player.h"
#include "battle/player/skills/equipment_skill.h"
#include "battle/player/units/play_area.h"
#include "core/events/event_dispatcher.h"
#include "core/sound/sound_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/devices/plane_load.h"
#include "data/player_prefs_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "shell/tutorial/tutorial_manager.h"

namespace qm {
namespace {

constexpr float kEdgeMargin = 0.5f;
constexpr float kSideOverhang = 0.3f;  // The player may push a wing off screen.
constexpr float kFlightSeconds = 2;
constexpr float kExitSeconds = 1;
constexpr float kExitHeight = 7;
constexpr int kPlaneSortingOrder = 12;
constexpr float kWingmanOpacity = 0.7f;
constexpr int kWingmanDamageDivisor = 4;

// The order matters: a spec's place in this list is the index by which a skill button later finds
// its skill or weapon.
DeviceSpecs FittedSpecs(int planeIndex, DeviceType type) {
    DeviceSpecs specs;
    for (const OwnedDevice& device : FittedDevices(planeIndex, type)) specs.push_back(*device.spec);
    return specs;
}

float LockSeconds(float cooldown, const PlaneDeviceSpec& spec, float cooldownReduce) {
    // Only the device's own boost is capped here; cooldownReduce arrives already capped.
    const float boost =
        DataManager::Instance().Capped(IndexType::CooldownBoost, spec.SubIndex(IndexType::CooldownBoost));
    return SkillLockSeconds(cooldown, boost, cooldownReduce);
}

void SetEngineRunning(bool running) {
    const Ref<AudioSource> noise = SoundManager::instance ? SoundManager::instance->noise : nullptr;
    if (!noise) return;
    if (!running) {
        // Pausing does not ask about the sound setting, so the engine also falls silent if sound
        // was turned off while it ran.
        noise->Pause();
    } else if (!PlayerPrefsManager::disableSound()) {
        noise->Play();
    }
}

// Equipment changes these stored factors for one battle, which may be quit at any moment.
void ResetBattlePace() {
    PlayerPrefsManager::mapSpeed.Set(1);
    PlayerPrefsManager::enemyBulletSpeed.Set(1);
}

Tween FlyOut(Player& plane, float seconds) {
    // A plane may still be on its way in, and two tweens would pull it in different directions.
    // The flight ignores the time scale, because a death sets that to 0 and the plane must still
    // get away.
    Tween::KillAll(plane.node);
    return Tween::MoveY(plane.node, kExitHeight, seconds).Eased(Ease::InQuad).Unscaled();
}

}  // namespace

QM_REGISTER(PlayerController);

Rect PlayerController::FlightArea() {
    return PlayArea().Grown(Vec2(-kEdgeMargin));
}

DeviceSpecs PlayerController::UsedEquipment(int planeIndex) {
    return FittedSpecs(planeIndex, DeviceType::Equipment);
}

DeviceSpecs PlayerController::UsedSubWeapon(int planeIndex) {
    return FittedSpecs(planeIndex, DeviceType::SubWeapon);
}

void PlayerController::Describe(Fields& fields) {
    fields.Require("petController", petController);
    fields.Require("skillButtonPrefab", skillButtonPrefab);
    fields.Require("skillPanel", skillPanel);
    fields.Add("healthSlider", healthSlider);
    fields.Add("scoreDisplay", scoreDisplay);
    fields.Add("alert", alert);
    fields.Add("powerUpUpgrade", powerUpUpgrade);
    fields.Add("playerIndex", playerIndex);
    fields.Add("playerLevel", playerLevel);
    fields.Add("AIIndex", AIIndex);
    fields.Add("AILevel", AILevel);
    fields.Add("AICanApplyItem", AICanApplyItem);
    fields.Add("AIOutDelay", AIOutDelay);
    fields.Add("startPosition", startPosition);
    fields.Add("startPositionWithAI", startPositionWithAI);
    fields.Add("onUpdatePower", onUpdatePower);
    fields.Operation("StartGame", &PlayerController::StartGame);
    fields.Operation("UpgradeGun", &PlayerController::UpgradeGun);
    fields.Operation("BuffHealth", &PlayerController::BuffHealth);
    fields.Operation("OpenShield", &PlayerController::OpenShield);
    fields.Operation("UpgradeSuper", &PlayerController::UpgradeSuper);
    fields.Operation("OpenHoleItem", &PlayerController::OpenHoleItem);
}

void PlayerController::OnCreate() {
    // A second controller removes itself. Its OnDestroy then finds another Instance and leaves the
    // battle's pace and the engine noise alone.
    if (Instance) return Destroy(node);
    Instance = this;
    ResetBattlePace();
}

void PlayerController::OnDestroy() {
    if (Instance != this) return;
    ResetBattlePace();
    SetEngineRunning(false);
}

// ---- The plane's comings and goings

void PlayerController::StartGame() {
    // A plane that is already there is used as it is. A generated one is handed on as `plane`,
    // since `player` stays unset until OnArrival.
    const Ref<Player> plane = player ? player : GeneratePlayer(playerIndex);
    // Made once and kept, so that starting again does not add a second set.
    if (pets.empty()) pets = petController->GeneratePets();
    petController->AttrackPetsToPlayer(plane->node);
    StartPlayer(plane);
}

// The player and the wingman share a pool, so nothing may be left of a plane's last role.
Ref<Player> PlayerController::TakePlane(int planeIndex, bool asWingman) {
    const Ref<Node> prefab = DataManager::Instance().playerPlanes.at(planeIndex)->planePrefab;
    const auto plane = prefab->Get<Player>()->GetPooledInstance<Player>(node->Position(), prefab->Rotation());
    // Comes before SetUpPlayer, which tells a wingman by this tag.
    plane->node->SetTag(asWingman ? Constants::kTagAI : Constants::kTagPlayer);
    plane->renderer->SetSortingOrder(kPlaneSortingOrder);
    plane->skeletonAnimatorPlane->SetAlpha(asWingman ? kWingmanOpacity : 1);
    plane->HideMenuShadow();
    plane->SetCollidersEnabled(true);
    // Without its itemHole a wingman collects no pickups.
    plane->itemHole->node->SetActive(!asWingman || AICanApplyItem);
    plane->Get<AIController>()->findItem = AICanApplyItem;
    plane->Get<AIController>()->SetEnabled(asWingman);
    plane->scoreDisplay = asWingman ? nullptr : scoreDisplay;
    // The player's own pets are given later, by OnArrival or TakeOverFrom; a wingman has none.
    if (asWingman) plane->pets.clear();
    // A reused plane may still be connected from its last role, and would then report to the wrong
    // handler or twice. Callers must connect after this, or their connections are lost here.
    Unwatch(*plane);
    return plane;
}

Ref<Player> PlayerController::GeneratePlayer(int forcePlayerIndex) {
    // The choice is stored, so that a revive builds the same plane again.
    playerIndex = forcePlayerIndex == kUnset ? PlayerPrefsManager::selectedAirplane() : forcePlayerIndex;
    const DeviceSpecs equips = UsedEquipment(playerIndex);
    const DeviceSpecs subs = UsedSubWeapon(playerIndex);
    const Ref<Player> plane = TakePlane(playerIndex, false);
    // upgradeCount holds the gun upgrades won so far, so a plane generated after a death starts
    // with them.
    plane->SetUpPlayer(DataManager::Instance().playerPlanes.at(playerIndex),
                       PlayerPrefsManager::playerPlaneDataList().at(playerIndex), equips, subs, upgradeCount,
                       playerLevel);
    // The plane flies in from beyond the screen, so the battle's first frames do not draw it: asked for now,
    // its sheet stays over the scene's arrival rather than going with the menu's and being made again as it
    // comes into sight.
    PreloadArt(*plane->node);
    SetupSkillButtons(plane, equips, subs);
    // Watching starts only after the set-up: a health value set during it could lie below the one
    // last shown and be taken for a hit.
    Watch(*plane);
    return plane;
}

void PlayerController::Watch(Player& plane) {
    plane.onKilled.Connect(this, &PlayerController::OnPlayerDied);
    plane.onUpdateHealthPoint.Connect(this, &PlayerController::OnPlayerUpdateHealthPoint);
    plane.onUpdateBulletCount.Connect(this, &PlayerController::OnPlayerUpdateBulletCount);
    plane.onCollectCurency.Connect(this, &PlayerController::OnPlayerCollectCurrency);
    // Sets the value that later changes are compared with, besides filling the bar.
    ShowHealth(plane);
}

void PlayerController::Unwatch(Player& plane) {
    plane.onKilled.Disconnect(this);
    plane.onUpdateHealthPoint.Disconnect(this);
    plane.onUpdateBulletCount.Disconnect(this);
    plane.onCollectCurency.Disconnect(this);
}

void PlayerController::StartPlayer(Ref<Player> playerObj) {
    PlayClip(SoundManager::DefaultClip(SoundType::EngineStart));
    SetEngineRunning(true);
    // The plane is passed along because `player` may still be empty. While flyIn is alive OnUpdate
    // does not steer, so a finger cannot drag the plane off its path.
    flyIn = Tween::Move(playerObj->node, startPosition, kFlightSeconds).OnComplete({this, [this, playerObj] {
                                                                                        OnArrival(playerObj);
                                                                                    }});
}

void PlayerController::OnArrival(Ref<Player> plane) {
    plane->pets = pets;
    plane->Fire(false);
    const Ref<IGameController> mode = GameController::Mode();
    // When the tutorial takes the plane over, `player` is not set here and the mode is not
    // started.
    if (mode && mode->BeginMovePlayerTutorial(plane)) return;
    player = plane;
    if (mode) mode->StartGame();
}

void PlayerController::RegeneratePlayer() {
    const Ref<Player> fallen = player;
    // Only a plane that has fallen and left play is replaced. A second call finds the new, active
    // plane and does nothing.
    if (!fallen || fallen->node->IsActive()) return;
    if (AI) AI->Get<AIController>()->pause = false;
    player = GeneratePlayer(playerIndex);
    // Comes after GeneratePlayer, since setting the plane up does not bring over the score, the
    // pets or the spent skills.
    player->TakeOverFrom(*fallen);
    player->DeActiveCollider();
    player->OpenShield();
    SetEngineRunning(true);
    petController->AttrackPetsToPlayer(player->node);
    // Runs on arrival: until then gameEnded stays as it was, and neither plane fires. The wingman
    // was told to cease fire at the death, so it has to be started again too.
    const auto rejoin = [this] {
        gameEnded = false;
        player->Fire(false);
        if (AI) AI->Fire(false);
    };
    flyIn = Tween::Move(player->node, startPosition, kFlightSeconds).OnComplete({this, rejoin});
    // The last wave may have ended in the same moment as the plane.
    if (const Ref<GameController> battle = GameController::Instance; battle && battle->endSpawner)
        battle->EndGame(false);
}

void PlayerController::ChangePlayer(Ref<Player> newPlayer) {
    if (player) {
        player->CeaseFire();
        // The old plane's place is read before it goes back to the pool, so that the new one
        // appears where it was.
        newPlayer->node->SetPosition(player->node->Position());
        player->ReturnToPool();
    }
    newPlayer->node->SetActive(true);
    player = newPlayer;
    gameEnded = false;
    if (GameController::Instance) GameController::Instance->SetGameEnded(false);
    ShowHealth(*player);
    player->Fire(false);
}

void PlayerController::OnGameFinish() {
    if (!player) return;
    // Comes first, so that from here on the plane can neither move the health bar nor report a
    // death that would end the game again.
    Unwatch(*player);
    // A plane still flying in would otherwise arrive after the finish, clear gameEnded and start
    // firing.
    flyIn.Kill();
    player->CeaseFire();
    // Player::CeaseFire leaves the pets firing.
    for (const Ref<Pet>& pet : player->pets) pet->CeaseFire();
    if (FullWidthScroller::instance) FullWidthScroller::instance->ContinueScrollMap();
    if (AI) {
        AI->CeaseFire();
        AI->Get<AIController>()->pause = true;
    }
    // Stops steering, and keeps a wingman that is still on its way in from opening fire on
    // arrival.
    gameEnded = true;
}

// `block` is what happens next: it runs at once when there is no player, otherwise when the plane
// has flown out after a second. The wingman's flight is not waited for.
void PlayerController::HidePlayer(Action block) {
    SetEngineRunning(false);
    if (AI) FlyOut(*AI, kExitSeconds);
    if (!player) return block();
    FlyOut(*player, kExitSeconds).OnComplete(std::move(block));
}

// ---- The wingman

void PlayerController::CallSupportInGame() {
    AIIndex = PlayerPrefsManager::selectedAirplane();
    AILevel = PlayerPrefsManager::playerPlaneDataList().at(AIIndex).currentLevel;
    AI = GenerateAI();
    // Marks the emergency use as spent, so that the wingman cannot revive itself or use another
    // such skill.
    AI->skillTierActice = true;
    StartSupport(AI);
}

Ref<Player> PlayerController::GenerateAI() {
    const auto& planes = DataManager::Instance().playerPlanes;
    // The last plane belongs to the seasonal event.
    if (AIIndex == kUnset) AIIndex = Random::Int(0, Count(planes) - 1);
    const Ref<Player> plane = TakePlane(AIIndex, true);
    // Only its death is listened to, so the wingman's health and currency never reach the player's
    // display. It has to follow TakePlane, which disconnects this controller.
    plane->onKilled.Connect(this, &PlayerController::OnAIDied);
    // No equipment, no sub-weapons and no gun upgrades. AILevel overrides the level in the spec,
    // unless it is kStoredLevel.
    plane->SetUpPlayer(planes.at(AIIndex), PlayerPrefsManager::playerPlaneDataList().at(playerIndex), {}, {},
                       0, AILevel);
    return plane;
}

void PlayerController::StartSupport(Ref<Player> otherPlayer) {
    if (!otherPlayer) return;
    // Has to come after the set-up, which works the damage out afresh, and before Fire, which
    // hands it to the guns. A damage of 52 becomes 13.
    otherPlayer->bulletDamage /= kWingmanDamageDivisor;
    otherPlayer->DeActiveCollider();
    Tween::Move(otherPlayer->node, supportPosition(), kFlightSeconds)
        .OnComplete({this, [this, otherPlayer] {
                         // The battle may have ended during the flight. The countdown starts all
                         // the same, so the wingman still leaves.
                         if (!gameEnded) otherPlayer->Fire(false);
                         // Counted from the arrival, so the two seconds of the flight are not
                         // taken off its stay.
                         After(Seconds(DataManager::Instance().timeCoolDownSupport),
                               [this] { HideSupport(); });
                     }});
}

void PlayerController::HideSupport() {
    // From here on it is nobody's wingman: a revive must not set it firing again.
    const Ref<Player> leaving = std::exchange(AI, nullptr);
    // A wingman that died has already been cleared by OnAIDied, and its countdown then ends here.
    if (!leaving) return;
    leaving->CeaseFire();
    // Bound to the leaving plane, as AI no longer points to it.
    FlyOut(*leaving, kFlightSeconds).OnComplete({leaving, &Player::ReturnToPool});
}

Routine PlayerController::CallSupport() {
    // Held here across the waits, during which AI may be cleared.
    const Ref<Player> wingman = AI;
    wingman->node->SetActive(false);
    co_await Seconds(AIOutDelay);
    wingman->node->SetActive(true);
    co_await Tween::Move(wingman->node, supportPosition(), kFlightSeconds).Unscaled();
    wingman->Fire(false);
}

void PlayerController::OnAIDied() {
    // Cleared first, so that neither the mode's handler nor a later revive deals with a fallen
    // wingman.
    AI = nullptr;
    if (const Ref<IGameController> mode = GameController::Mode()) mode->OnAIDied();
}

// ---- Steering

void PlayerController::OnUpdate() {
    // Taken in every frame, so that a finger that moves while the plane cannot follow leaves no debt.
    const Vec2 drag = TakeDrag();
    if (!player || gameEnded || flyIn.IsAlive()) return;
    // An unseen plane or a stopped clock ignores the drag, but the position is still clamped
    // below.
    const bool follows = player->isVisible() && Time::Scale() > 0;
    const Vec2 wanted = player->node->Position() + (follows ? drag : Vec2(0, 0));
    // The view narrows with the window, and a plane left beyond it could no longer be dragged back.
    const Rect area = FlightArea().Grown({kSideOverhang, 0});
    player->node->SetPosition(glm::clamp(wanted, area.min, area.max));
}

// How far the middle of all fingers has moved, in the world. Adding or lifting one is no movement.
Vec2 PlayerController::TakeDrag() {
    const std::span<const Touch> touches = Input::Touches();
    Vec2 middle{0, 0};
    // With fingers at 100 and 200 the middle is 150, so moving one of them by 20 moves the plane
    // by 10. With no touches the loop does not run, and nothing is divided by 0.
    for (const Touch& touch : touches) middle += touch.position / static_cast<float>(touches.size());
    // Stored even when the number of fingers changes, so the next frame measures from the new
    // middle.
    const Vec2 before = std::exchange(currentMousePos, middle);
    // Lifting the finger at 200 shifts the middle from 150 to 100, which without this would throw
    // the plane sideways.
    if (std::exchange(touchCache, Count(touches)) != Count(touches)) return {0, 0};
    // Both points go through the camera as it is now, so a camera that moved since the last frame
    // adds nothing to the drag.
    return Camera::Main()->ScreenToWorld(middle) - Camera::Main()->ScreenToWorld(before);
}

// ---- Skill buttons

void PlayerController::SetupSkillButtons(Ref<Player> plane, const DeviceSpecs& equips,
                                         const DeviceSpecs& subs) {
    // The old buttons act on the plane they were made for, so they go before the new plane gets
    // its own.
    skillPanel->DestroyChildren();
    const IndexType type = IndexType::CooldownReduce;
    // Equipment and sub-weapons are added up before the cap, so the limit holds for both together.
    const float cooldownReduce =
        DataManager::Instance().Capped(type, SumOfSubIndex(equips, type) + SumOfSubIndex(subs, type));
    for (int i = 0; i < Count(equips); ++i) SetupEquipmentButton(plane, i, equips[i], cooldownReduce);
    // The shared reduction shortens equipment buttons only; a sub-weapon's lock depends on its own
    // boost.
    for (int i = 0; i < Count(subs); ++i) SetupSubWeaponButton(plane, i, subs[i], 0);
}

void PlayerController::SetupEquipmentButton(Ref<Player> plane, int index, const PlaneDeviceSpec& spec,
                                            float cooldownReduce) {
    const EquipmentData& data = *DataManager::Instance().equipments.at(spec.id);
    const Ref<EquipmentSkill> skill = EquipmentSkill::Of(data);
    // Other kinds are started by Player::Fire and need no button. Leaving one out does not shift
    // the rest, as `index` is the place among all fitted equipment.
    if (skill->type != EquipmentSkillType::Active) return;
    AddSkillButton(data, LockSeconds(skill->cooldown, spec, cooldownReduce))->onClick.Connect(plane, [=] {
        plane->ActivateEquipmentSkill(index);
    });
}

void PlayerController::SetupSubWeaponButton(Ref<Player> plane, int index, const PlaneDeviceSpec& spec,
                                            float cooldownReduce) {
    const SubWeaponData& data = *DataManager::Instance().subWeapons.at(spec.id);
    // A cooldown of 0 marks a weapon that gets no button.
    if (data.cooldown == 0) return;
    AddSkillButton(data, LockSeconds(data.cooldown, spec, cooldownReduce))->onClick.Connect(plane, [=] {
        plane->FireSubWeapon(index);
        if (PlayerPrefsManager::isTutorial()) TutorialManager::HideSkillHint();
    });
}

Ref<ProgressButton> PlayerController::AddSkillButton(const DeviceData& data, float lockSeconds) {
    const Ref<ProgressButton> button = Instantiate(skillButtonPrefab, skillPanel);
    button->node->name = data.name;
    button->image->SetPicture(data.skillIcon ? data.skillIcon : data.thumbnail);
    // Each press locks the button for the given time. Callers add the press's effect as a further
    // handler on the returned button.
    button->onClick.Connect(button, [=] { button->ActiveAfter(lockSeconds); });
    return button;
}

void PlayerController::ResetAllSkillActive() {
    for (const Ref<ProgressButton>& button : skillPanel->GetAllInChildren<ProgressButton>())
        button->ResetSkill();
}

// ---- What the plane reports

void PlayerController::ShowHealth(const Player& plane) {
    // Kept even without a slider, since OnPlayerUpdateHealthPoint needs it to tell a hit from a
    // heal.
    shownHealth = plane.healthPoint();
    if (!healthSlider) return;
    healthSlider->node->SetActive(true);
    healthSlider->SetMaxValue(plane.maxHealthPoint);
    healthSlider->SetValue(shownHealth);
}

void PlayerController::OnPlayerUpdateHealthPoint(float healthPoint) {
    // Stores the new value and compares the old one with it. 80 to 60 is a hit, which resets the
    // combo, shows the alert and vibrates; 60 to 80 only moves the bar.
    if (std::exchange(shownHealth, healthPoint) > healthPoint) {
        if (GameController::Instance) GameController::Instance->ResetCombo();
        if (alert) alert->SetActive(true);
        if (!PlayerPrefsManager::disableVibrate()) Device::Vibrate();
    }
    if (healthSlider) healthSlider->SetValue(healthPoint);
}

void PlayerController::OnPlayerDied() {
    SetEngineRunning(false);
    if (AI) AI->CeaseFire();
    // From here on only what ignores the time scale still moves, and OnUpdate stops following the
    // finger.
    Time::SetScale(0);
    if (GameController::Instance) GameController::Instance->EndGame(true);
}

void PlayerController::OnPlayerUpdateBulletCount(int count) {
    // Remembered beyond this plane's life, for GeneratePlayer to hand to the next one.
    upgradeCount = count;
    if (powerUpUpgrade) powerUpUpgrade->SetText(std::to_string(count));
    onUpdatePower.Emit(count);
}

void PlayerController::OnPlayerCollectCurrency(GameCurrencyType type, int amount) {
    // No count is kept here; whoever listens to the event gets the currency and the amount.
    PostEvent(EventID::OnCurrencyCollectedChange, CurrencyCollected{type, amount});
}

float PlayerController::RemainPercentPlayerHP() const {
    return player ? player->healthRatio() : 0;
}

void PlayerController::UpgradeGun() {
    // Like the four operations below, this does nothing while there is no player, as during the
    // first flight in.
    if (player) player->UpgradeGun();
}

void PlayerController::BuffHealth() {
    if (player) player->BuffHealth();
}

void PlayerController::OpenShield() {
    if (player) player->OpenShield();
}

void PlayerController::UpgradeSuper() {
    if (player) player->UpgradeSuper();
}

void PlayerController::OpenHoleItem() {
    if (player) player->OpenHoleItem();
}

}  // namespace qm
