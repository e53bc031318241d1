#pragma once

#include <string_view>
#include <vector>

#include "battle/player/main_gun.h"
#include "battle/player/plane_bonuses.h"
#include "battle/player/units/airplane.h"
#include "data/planes/plane_spec.h"
#include "data/planes/player_plane.h"

namespace qm {

class CircleCollider;
class DisplayScore;
class EquipmentSkill;
class Pet;
class ShieldSpawner;
class SkillTierPlane;
class SubWeapon;

// The plane that the player flies, and the body of the wingman. A plain copy of its template is the model
// that the menus show; SetUpPlayer fits one out for battle.
class Player : public Airplane {
public:
    static constexpr int kStoredLevel = -1;

    void Describe(Fields& fields) override;
    void OnDisable() override;

    // `bulletUpgrade` is the number of gun upgrades that it starts with.
    void SetUpPlayer(Ref<PlayerPlane> aPlaneData, const PlaneSpec& aPlaneSpec, const DeviceSpecs& equips,
                     const DeviceSpecs& subweapon, int bulletUpgrade, int forceLevel);
    void SetupAirplane(int hp, int dam, int waveIndex) override;
    // Carries on where a fallen plane left off: its score, its pets and what it may do only once a battle.
    void TakeOverFrom(const Player& fallen);
    const PlaneLevel& GetPlaneLevelData() const { return planeData->levels.at(planeLevel); }

    void Fire(bool aPresent) override;
    void CeaseFire() override;
    bool isFiring() const { return firing; }
    void Hit(int damage) override;
    void Heal(int amount);
    void OnDeathAirplane() override;
    float healthRatio() const { return Ratio(healthPoint(), maxHealthPoint); }
    bool isWingman() const;

    void Score(int theScore) override { SetScore(points + theScore); }
    double score() const { return points; }
    void SetScore(double value);

    // The effects of pickups.
    void UpgradeGun();
    void UpgradeSuper();
    void BuffHealth();
    void OpenShield();
    void OpenHoleItem();
    void Boost();
    void BuffCurrency(GameCurrencyType type, int amount);

    // For skills and their buttons.
    void OpenShieldWorldBoss(float sec);
    // A skill's share of damage on top, until it gives 0. It adds to the bonus of low health.
    void UpdateBulletDamage(float damageBonus);
    void FireSubWeapon(int index);
    void ActivateEquipmentSkill(int index);
    void RunSkillTier(TypeSkill typeSkill);
    // The emergency skills share one use a battle. True for the one that gets it.
    bool ClaimEmergencySkill() { return !std::exchange(skillTierActice, true); }
    void SetCollidersEnabled(bool enabled);
    void DeActiveCollider() { SetCollidersEnabled(false); }
    void ShowHealEffect();

    // For the menus. ShowInMenu sets the plane and its shadow hovering.
    void ChangeSkinPlane(std::string_view nameSkin);
    void ShowInMenu();
    // From then on the plane casts its shadow on the ground.
    void HideMenuShadow();

    MainGun mainGun;
    PlaneBonuses bonuses;
    int bulletCount = 1;  // The gun level: the level row's, plus upgrades.
    int planeLevel = 0;
    int realMaxHealth = 0;
    bool skillTierActice = false;
    std::vector<Ref<Pet>> pets;

    Ref<ShieldSpawner> shieldSpawner;
    Ref<CircleCollider> itemHole;  // Collects pickups.
    Ref<Node> upgradeEff;
    Ref<Animator> menuShadow;
    Ref<DisplayScore> scoreDisplay;

    Signal<GameCurrencyType, int> onCollectCurency;
    Signal<int> onUpdateBulletCount;  // With the number of upgrades.

private:
    void AttackEquipment(const DeviceSpecs& equips);
    void AttackSubWeapons(const DeviceSpecs& specs, float attackBonus);
    void AttackTierSkill(int tier);
    void SetupEndlessItem();
    void DetackEquipment();

    void RestartGuns();
    float totalDamageBonus() const { return lowHealthBonus + skillDamageBonus; }
    void UpdateGunDamage() { mainGun.SetDamage(bulletCount, bulletDamage, totalDamageBonus()); }
    bool ReviveAtDeath();
    void ApplyLowHealthRules(float ratioBefore);
    void CallEndlessMissle();
    void SetMagnet(bool hole);
    void EndBoost();

    Routine RunSuperGun();
    Routine RunHoleItem();
    Routine RunHeal();
    Routine RunBoost();
    Routine ActiveCollider();

    Ref<Node> healthBuffEff;
    Ref<Node> boostEff;
    Ref<Node> holeItemEff;
    Ref<Node> gunUpEff;
    Ref<Skeleton> skeletonmenuShadow;
    Ref<Collider> collider1;
    Ref<Collider> collider2;

    Ref<PlayerPlane> planeData;
    std::vector<Ref<SubWeapon>> subWeapons;
    DeviceSpecs subWeaponSpecs;
    std::vector<Ref<EquipmentSkill>> equipSkills;
    std::vector<Ref<SkillTierPlane>> TierSkills;
    Ref<EquipmentSkill> endlessShield;

    double points = 0;
    bool firing = false;
    // Shares of damage that the main gun adds, whichever of its guns fire.
    float lowHealthBonus = 0;
    float skillDamageBonus = 0;
    bool ownsEndlessMissle = false;
    int countSkillEndless = 0;
    float upgradeTime = 0;
    float holeItemTime = 0;
    RoutineHandle holeItem;
    RoutineHandle boost;
    bool boosting = false;
};

}  // namespace qm
