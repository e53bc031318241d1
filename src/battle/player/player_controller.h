#pragma once

#include <string_view>
#include <vector>

#include "battle/player/plane_bonuses.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qm {

class DeviceData;
class DisplayScore;
class Pet;
class PetController;
class Player;
class ProgressButton;
class Slider;
class Text;

// Runs the player's side of a battle: it brings the plane and the wingman in and out, steers the plane by
// touch, and keeps the health bar and the skill buttons.
class PlayerController : public Component {
public:
    static constexpr int kUnset = -1;
    static inline Ref<PlayerController> Instance;

    // Where the centre of a plane is kept: the view, less a margin.
    static Rect FlightArea();
    // The devices fitted to a plane, in slot order.
    static DeviceSpecs UsedEquipment(int planeIndex);
    static DeviceSpecs UsedSubWeapon(int planeIndex);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartGame();
    // A plane that is ready but not yet firing.
    Ref<Player> GeneratePlayer(int forcePlayerIndex);
    // Flies a plane in; it is steered from its arrival on.
    void StartPlayer(Ref<Player> playerObj);
    // Does nothing while the plane is alive.
    void RegeneratePlayer();
    void ChangePlayer(Ref<Player> newPlayer);
    void OnGameFinish();
    // Flies the planes out, paused or not, and then calls back.
    void HidePlayer(Action block);
    float RemainPercentPlayerHP() const;
    void ResetAllSkillActive();

    // The wingman.
    void CallSupportInGame();
    Ref<Player> GenerateAI();
    void StartSupport(Ref<Player> otherPlayer);
    void HideSupport();
    // Takes the wingman away for `AIOutDelay`, and brings it back.
    Routine CallSupport();

    // Power-ups for the plane in play; while none is, as it flies in, they do nothing.
    void UpgradeGun();
    void BuffHealth();
    void OpenShield();
    void UpgradeSuper();
    void OpenHoleItem();

    int playerIndex = kUnset;  // Unset, these two follow the player's choice in the hangar.
    int playerLevel = kUnset;
    int AIIndex = kUnset;  // Unset means any plane.
    int AILevel = kUnset;
    bool AICanApplyItem = false;

    Ref<Player> player;  // Touches steer nothing until it is set.
    Ref<Player> AI;
    std::vector<Ref<Pet>> pets;
    Ref<Node> skillPanel;
    Signal<int> onUpdatePower;  // With the number of gun upgrades.

private:
    Ref<Player> TakePlane(int planeIndex, bool asWingman);
    void Watch(Player& plane);
    void Unwatch(Player& plane);
    void OnArrival(Ref<Player> plane);
    Vec2 supportPosition() const { return {-startPositionWithAI.x, startPositionWithAI.y}; }

    void SetupSkillButtons(Ref<Player> plane, const DeviceSpecs& equips, const DeviceSpecs& subs);
    void SetupEquipmentButton(Ref<Player> plane, int index, const PlaneDeviceSpec& spec,
                              float cooldownReduce);
    void SetupSubWeaponButton(Ref<Player> plane, int index, const PlaneDeviceSpec& spec,
                              float cooldownReduce);
    Ref<ProgressButton> AddSkillButton(const DeviceData& data, float lockSeconds);

    Vec2 TakeDrag();
    void ShowHealth(const Player& plane);
    void OnPlayerDied();
    void OnAIDied();
    void OnPlayerUpdateHealthPoint(float healthPoint);
    void OnPlayerUpdateBulletCount(int count);
    void OnPlayerCollectCurrency(GameCurrencyType type, int amount);

    Ref<PetController> petController;
    Ref<Slider> healthSlider;
    Ref<DisplayScore> scoreDisplay;
    Ref<Node> alert;
    Ref<Text> powerUpUpgrade;
    Ref<ProgressButton> skillButtonPrefab;
    Vec2 startPosition{0, -3};
    Vec2 startPositionWithAI{1.4f, -3};
    float AIOutDelay = 0;

    Vec2 currentMousePos{0, 0};
    int touchCache = 0;
    bool gameEnded = false;
    int upgradeCount = 0;
    float shownHealth = 0;
    Tween flyIn;
};

}  // namespace qm
