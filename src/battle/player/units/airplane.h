#pragma once

#include <string>

#include "battle/player/units/hitable.h"
#include "core/pools/pooled_object.h"
#include "data/enums.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/rect.h"

namespace qm {

class AirplaneAnimationComponent;
class AirplaneBehavior;
class Animator;
class Renderer;
class Skeleton;
class WorldBar;
struct WaveOrders;

QM_ENUM(AirplaneType, Unknown, Player, Enemy, Boss, Pet, ObjectMap);

// A flying thing heads along its own x axis.
inline constexpr float kHeadingUp = 90;
inline constexpr float kHeadingDown = -90;

// The base of every flying unit: its health, the sequence of a hit and of its death, and its banking.
// A kill raises `onKilled` and then `onDied`; any other way out of play raises only `onDied`.
class Airplane : public PooledObject, public IHitable {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedStep() override;
    void ReturnToPool() override;

    // Does nothing until the unit has come on screen, nor once it is dead.
    void Hit(int damage) override;
    int GetHP() const override { return health; }

    virtual void SetupAirplane(int hp, int dam, int waveIndex);
    // Follows SetupAirplane when a wave sends the unit: the kinds with guns take their settings from it.
    virtual void TakeOrders(const WaveOrders& /*orders*/) {}
    virtual void Fire(bool /*aPresent*/) {}
    virtual void CeaseFire() {}
    virtual void Score(int /*theScore*/) {}
    virtual void OnKilledAirplane();
    virtual void OnDeathAirplane();

    int healthPoint() const { return health; }
    // Capped at the maximum, but not at zero.
    void SetHealthPoint(int value);
    void UpdateHealthBar();
    // Killed by damage and not given health since. A boss lingers in this state.
    bool isDead() const { return killed; }
    bool isVisible() const;
    bool isEnemySide() const {
        return airplaneType == AirplaneType::Enemy || airplaneType == AirplaneType::Boss;
    }
    bool isPlayerSide() const {
        return airplaneType == AirplaneType::Player || airplaneType == AirplaneType::Pet;
    }

    // Banks the picture: negative is to the left.
    void Turn(float value);
    void StartSound(SoundClip clip);

    std::string name;
    AirplaneType airplaneType = AirplaneType::Unknown;
    int bulletDamage = 1;
    int maxHealthPoint = 100;
    int goldReward = 1;
    PowerUpType powerUp = PowerUpType::None;
    int killCount = 0;

    bool present = false;           // On show in a menu rather than fighting.
    bool harmless = false;          // Its shots fly as they would and touch nothing: a preview in the editor.
    bool isActiveAirplane = false;  // It can be hit.
    bool manualTurn = false;        // Sideways movement does not bank it.
    bool bossSwitch = false;        // Keeps the health bar hidden while a boss changes phase.
    bool shakeCamera = false;
    float bonusLocalEulTank = 0;  // Turns the death effect, for units whose picture is off their heading.

    Ref<Animator> animator;  // Takes the triggers "hit" and "die", and the float "pose".
    Ref<Skeleton> skeletonAnimatorPlane;
    Ref<AirplaneAnimationComponent> animationDriver;  // Stands in where there is no animator.
    Ref<AirplaneBehavior> behavior;
    Ref<Renderer> renderer;
    Ref<WorldBar> hpSlider;
    Ref<PooledObject> diedEffect;
    SoundClip diedSound;

    Signal<float> onUpdateHealthPoint;
    Signal<Ref<Airplane>> onKilled;
    Signal<Ref<Airplane>> onDied;

protected:
    // Called before each change, with the health about to be lost.
    virtual void OnHealthChange(int /*dam*/) {}
    void ShowDeathEffect();
    void PlayDeathSound();

    Rect playArea;  // As it was when the unit was made.

private:
    void Die();

    int health = 0;
    bool killed = false;
    bool setActiveAirplaneCheck = false;
    float lastX = 0;
    int cachedRendererLayer = 0;
};

}  // namespace qm
