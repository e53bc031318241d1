/*
 * Fits out a plane for battle and runs its shooting, health and looks. SetUpPlayer attaches
 * equipment, sub-weapons and tier skills and turns their bonuses into health and damage, so it
 * must come before Fire, which starts whatever needs no button. CeaseFire stops the guns and
 * effects but keeps them fitted; death detaches them. A hit passes through damage reduction, a
 * possible revive and the low health rules, in that order. The wingman runs the same code, but its
 * set-up and heals stay out of the battle's figures in GameData.
 */
#include "battle/player/player.h"

#include <algorithm>

#include "battle/flow/hud/display_score.h"
#include "battle/player/pets/pet.h"
#include "battle/player/skills/tier_skills.h"
#include "battle/player/skills/timed_skill.h"
#include "battle/player/sub_weapon.h"
#include "core/events/event_dispatcher.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"

namespace qm {
namespace {

constexpr float kVideoReviveHealth = 0.3f;
constexpr float kLowHealth = 0.5f;
constexpr float kCriticalHealth = 0.3f;
constexpr float kReviveShieldSeconds = 2;

// Places in the stored list of endless items.
constexpr int kEndlessShield = 1;
constexpr int kEndlessMissle = 2;

bool InScene(std::string_view name) {
    return Scenes::ActiveName() == name;
}

}  // namespace

QM_REGISTER(Player);

void Player::Describe(Fields& fields) {
    Airplane::Describe(fields);
    mainGun.Describe(fields);
    fields.Require("shieldSpawner", shieldSpawner);
    fields.Require("itemHole", itemHole);
    fields.Require("healthBuffEff", healthBuffEff);
    fields.Require("upgradeEff", upgradeEff);
    fields.Require("boostEff", boostEff);
    fields.Require("holeItemEff", holeItemEff);
    fields.Require("gunUpEff", gunUpEff);
    fields.Require("menuShadow", menuShadow);
    fields.Require("skeletonmenuShadow", skeletonmenuShadow);
    fields.Add("collider1", collider1);
    fields.Add("collider2", collider2);
}

// The timed effects' routines end with the node, so their state must end here too.
void Player::OnDisable() {
    Airplane::OnDisable();
    if (!itemHole) return;  // The whole plane is being destroyed.
    mainGun.SetSuper(false);
    upgradeTime = holeItemTime = 0;
    SetMagnet(false);
    EndBoost();
}

// ---- Fitting out

void Player::SetUpPlayer(Ref<PlayerPlane> aPlaneData, const PlaneSpec& aPlaneSpec, const DeviceSpecs& equips,
                         const DeviceSpecs& subweapon, int bulletUpgrade, int forceLevel) {
    const int selected = PlayerPrefsManager::selectedAirplane();
    const int tier = PlayerPrefsManager::GetIndexSkill(selected);
    planeData = aPlaneData;
    // Kept within the table, as GetPlaneLevelData looks the row up with at(): with 30 levels, a
    // level of 30 or more becomes 29.
    planeLevel = Clamp(forceLevel == kStoredLevel ? aPlaneSpec.currentLevel : forceLevel, 0,
                       Count(planeData->levels) - 1);
    const PlaneLevel& row = GetPlaneLevelData();
    bulletCount = bulletUpgrade + row.bulletCount;

    AttackEquipment(equips);
    if (InScene(Constants::SCENE_ENDLESS)) SetupEndlessItem();
    AttackSubWeapons(subweapon, SubWeaponAttackBonus(equips));

    // A pooled plane may still hold the sums of its last battle, and the Add methods only ever
    // add.
    bonuses = {};
    lowHealthBonus = skillDamageBonus = 0;
    if (InScene(Constants::SCENE_WOLRD_BOSS)) bonuses.AddWorldBossSkills();
    for (const PlaneDeviceSpec& spec : subweapon) bonuses.AddSubWeapon(spec);
    for (const PlaneDeviceSpec& spec : equips) bonuses.AddEquipment(spec);
    bonuses.AddTierSkills(*planeData, tier);
    bonuses.AddPreItems();
    bonuses.ApplyCaps();

    // realMaxHealth keeps the full figure, even when SetupAirplane goes on to weaken a plane
    // brought back by a video.
    realMaxHealth = bonuses.Health(row.healthPoint);
    SetupAirplane(realMaxHealth, bonuses.Damage(row.attackPoint, mainGun.VolleyWeight(bulletCount)), -1);
    if (!isWingman()) {
        GameData& tally = GameData::Current();
        tally.playerATK += row.attackPoint;
        tally.realHealthPlayer = tally.maxHealthPlayer = realMaxHealth;
    }

    SetMagnet(false);
    ChangeSkinPlane(SkinName(row, planeLevel == PlayerPrefsManager::GetLevelEvolve(selected)));
    // Has to wait for SetupAirplane, as an armed skill takes its damage from bulletDamage.
    AttackTierSkill(tier);
}

void Player::SetupAirplane(int hp, int dam, int) {
    Airplane::SetupAirplane(hp, dam, -1);
    // A video brings back the player's plane weakened, and the battle's figures are that plane's alone.
    if (isWingman()) return;
    if (PlayerPrefsManager::videoAdsRespawn() == 1) {
        // A plane built for 1000 comes back with 300.
        SetHealthPoint(ToInt(hp * kVideoReviveHealth));
        GameData::Current().maxHealthPlayer = SaturatingAdd(GameData::Current().maxHealthPlayer, healthPoint());
    }
    GameData::Current().playerHP = hp;
}

// Without the last two marks a revived plane could use its emergency skill and its endless missile
// a second time. SetScore, rather than a plain copy, also refreshes the display.
void Player::TakeOverFrom(const Player& fallen) {
    SetScore(fallen.points);
    pets = fallen.pets;
    killCount = fallen.killCount;
    skillTierActice = fallen.skillTierActice;
    countSkillEndless = fallen.countSkillEndless;
}

void Player::AttackEquipment(const DeviceSpecs& equips) {
    for (const PlaneDeviceSpec& spec : equips) {
        // Kept in the order of the specs, since a skill button names its skill by that index.
        equipSkills.push_back(
            EquipmentSkill::Of(*DataManager::Instance().equipments.at(spec.id))->AttachTo(*this));
        equipSkills.back()->level = spec.level;
    }
}

void Player::SetupEndlessItem() {
    const std::vector<int> items = PlayerPrefsManager::endlessSkill();
    ownsEndlessMissle = items.at(kEndlessMissle) == 1;
    if (items.at(kEndlessShield) != 1) return;
    // Held apart from equipSkills, so that it does not shift the indices that the buttons use.
    endlessShield = DataManager::Instance().endlessSkillShield->Get<EquipmentSkill>()->AttachTo(*this);
    endlessShield->Activate();
}

void Player::AttackSubWeapons(const DeviceSpecs& specs, float attackBonus) {
    // DetackEquipment needs each weapon's id again, to find the template whose settings it
    // restores.
    subWeaponSpecs = specs;
    for (const PlaneDeviceSpec& spec : specs) {
        const SubWeaponData& data = *DataManager::Instance().subWeapons.at(spec.id);
        subWeapons.push_back(SubWeapon::Of(data)->GetPooledInstance<SubWeapon>(node->Position(), node));
        subWeapons.back()->SetUpConfig(spec.level, data, attackBonus, spec.grade);
    }
}

// Of each kind of skill only the highest tier comes alive. Plain bonuses are already in the stats.
void Player::AttackTierSkill(int tier) {
    // A plane set up again without having been detached keeps the skills it has, rather than
    // getting them twice.
    if (!TierSkills.empty()) return;
    std::vector<TypeSkill> chosen;
    // Going down from the top makes the first of each kind the highest. If tiers 0 to 3 hold kinds
    // A, B, A and C, then C, the A of tier 2 and B are taken, and the A of tier 0 is passed over.
    for (int i = tier; i >= 0; --i) {
        const Skill& row = planeData->skillArray.at(i);
        const Ref<SkillTierPlane> prefab = row.skillTier->Get<SkillTierPlane>();
        if (prefab->type == EquipmentSkillType::PassiveOnce && row.typeSkill != TypeSkill::ShootTypeX)
            continue;
        if (std::count(chosen.begin(), chosen.end(), row.typeSkill) > 0) continue;
        chosen.push_back(row.typeSkill);
        TierSkills.push_back(prefab->AttachTo(*this).As<SkillTierPlane>());
        if (const auto armed = TierSkills.back().As<SkillTierPlaneWithBulletSpawner>()) {
            // An armed skill gets the damage of a whole volley: a weight of 3 at 52 a bullet makes
            // 156.
            armed->SetupBulletSpawner(SaturatingMultiply(mainGun.VolleyWeight(bulletCount), bulletDamage));
        }
    }
}

void Player::DetackEquipment() {
    // subWeapons and subWeaponSpecs run in step, so one index finds a weapon and its id. The
    // settings are restored before the weapon goes back to the pool, where another plane may take
    // it.
    for (int i = 0; i < Count(subWeapons); ++i) {
        subWeapons[i]->ResetConfig(
            *SubWeapon::Of(*DataManager::Instance().subWeapons.at(subWeaponSpecs[i].id)));
        subWeapons[i]->ReturnToPool();
    }
    for (const Ref<EquipmentSkill>& skill : equipSkills) skill->Detach();
    for (const Ref<SkillTierPlane>& skill : TierSkills) skill->Detach();
    if (endlessShield) endlessShield->Detach();
    subWeapons.clear();
    equipSkills.clear();
    // AttackTierSkill gives up when this list is not empty, so a reused plane gets new skills only
    // because it is cleared here.
    TierSkills.clear();
}

// The score, the pets and the once-a-battle marks are left alone, because TakeOverFrom reads them
// from the fallen plane.
void Player::OnDeathAirplane() {
    bonuses = {};
    DetackEquipment();
    Airplane::OnDeathAirplane();
}

// ---- Shooting

void Player::Fire(bool aPresent) {
    present = aPresent;
    // Must be set before RestartGuns, which does nothing on a plane that is not firing.
    firing = true;
    HideMenuShadow();
    for (const Ref<SubWeapon>& weapon : subWeapons) {
        if (!weapon->needsButton()) weapon->Fire();
    }
    for (const Ref<EquipmentSkill>& skill : equipSkills) {
        if (skill->type != EquipmentSkillType::Active) skill->Activate();
    }
    for (const Ref<SkillTierPlane>& skill : TierSkills) {
        if (skill->runsWithFire()) skill->Activate();
    }
    RestartGuns();
    for (const Ref<Pet>& pet : pets) pet->Fire(false);
}

// The pets go on firing: whoever ends the battle has to stop them separately.
void Player::CeaseFire() {
    firing = false;
    shieldSpawner->Deactive();
    for (const Ref<Node>& effect : {upgradeEff, healthBuffEff, boostEff, holeItemEff})
        effect->SetActive(false);
    mainGun.CeaseFire();
    for (const Ref<SubWeapon>& weapon : subWeapons) weapon->CeaseFire();
    for (const Ref<EquipmentSkill>& skill : equipSkills) skill->Deactivate();
    for (const Ref<SkillTierPlane>& skill : TierSkills) {
        if (skill->runsWithFire()) skill->Deactivate();
    }
}

void Player::RestartGuns() {
    if (firing) mainGun.Fire(bulletCount, bulletDamage, totalDamageBonus(), present);
}

void Player::UpdateBulletDamage(float damageBonus) {
    // Replaces the share given before instead of adding to it. With 0.2 from low health, a call
    // with 0.5 makes 0.7 in total, and a later call with 0 leaves 0.2.
    skillDamageBonus = damageBonus;
    UpdateGunDamage();
}

void Player::FireSubWeapon(int index) {
    // A button can outlive its weapon, as the list is emptied at death, so an index beyond it is
    // ignored.
    if (index >= 0 && index < Count(subWeapons)) subWeapons[index]->Fire();
}

void Player::ActivateEquipmentSkill(int index) {
    if (index >= 0 && index < Count(equipSkills)) equipSkills[index]->Activate();
}

void Player::RunSkillTier(TypeSkill typeSkill) {
    for (const Ref<SkillTierPlane>& skill : TierSkills) {
        if (skill->typeSkill == typeSkill) skill->Activate();
    }
}

void Player::SetScore(double value) {
    points = value;
    // The wingman has no display, so its score is counted without being shown.
    if (scoreDisplay) scoreDisplay->ShowScore(points);
}

// ---- Health

void Player::Hit(int damage) {
    if (isDead()) return;
    // Taken before the health changes, as the low health rules act on crossing a limit and need
    // both sides of it.
    const float ratioBefore = healthRatio();
    ++GameData::Current().countHit;
    // Counts the damage before reduction, but no more than the health that was left: a hit of 80
    // at 50 health counts 50.
    GameData::Current().decreaseHealthPlayer += std::min(healthPoint(), damage);

    // Rounded down: a hit of 10 with a reduction of 0.25 costs 7.
    const int reduced = FloorToInt((1 - bonuses.dmgReduce) * damage);
    // The order of the test matters: ReviveAtDeath spends the battle's one emergency use, so it is
    // asked only when the hit would kill. After a revive the hit counts as 0, or it would eat into
    // the restored health.
    Airplane::Hit(reduced >= healthPoint() && ReviveAtDeath() ? 0 : reduced);
    PostEvent(EventID::OnPlayerHealChange);
    ApplyLowHealthRules(ratioBefore);
}

bool Player::ReviveAtDeath() {
    for (const Ref<SkillTierPlane>& skill : TierSkills) {
        const auto revive = skill.As<SkillRevivedAtDeath>();
        // The claim comes second, so a plane without a revive skill does not spend the shared use.
        if (!revive || !ClaimEmergencySkill()) continue;
        // hpRevive holds a share for each level: 0.5 of a maximum of 1000 restores 500.
        SetHealthPoint(ToInt(revive->hpRevive.at(revive->level) * maxHealthPoint));
        Instantiate(revive->fxRevive, node);
        DeActiveCollider();
        OpenShieldWorldBoss(kReviveShieldSeconds);
        return true;
    }
    return false;
}

void Player::ApplyLowHealthRules(float ratioBefore) {
    const bool low = healthRatio() < kLowHealth;
    // Acts only when half health is crossed: 0.6 to 0.45 brings the bonus in, while 0.45 to 0.4
    // changes nothing.
    if (low != (ratioBefore < kLowHealth)) {
        lowHealthBonus = low ? bonuses.atkBonusOnLowHP : 0;
        UpdateGunDamage();
    }
    // Again only the crossing counts: 0.35 to 0.25 calls the missile, a further hit at 0.25 does
    // not.
    if (ratioBefore >= kCriticalHealth && healthRatio() < kCriticalHealth) CallEndlessMissle();
}

void Player::CallEndlessMissle() {
    if (!ownsEndlessMissle || countSkillEndless > 0) return;
    countSkillEndless = 1;
    Instantiate(DataManager::Instance().endlessSkillMissle.ref());
}

void Player::Heal(int amount) {
    SetHealthPoint(SaturatingAdd(healthPoint(), amount));
    // A plane boosted past its built health adds a negative share each heal; a long run must not wrap the tally.
    if (!isWingman()) {
        int& tally = GameData::Current().maxHealthPlayer;
        tally = SaturatingAdd(tally, std::min(amount, realMaxHealth - healthPoint()));
    }
}

bool Player::isWingman() const {
    // The tag must be right before SetUpPlayer runs, which uses this to decide whose figures go
    // into GameData.
    return node->HasTag(Constants::kTagAI);
}

void Player::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& collider : {collider1, collider2}) {
        if (collider) collider->SetEnabled(enabled);
    }
}

// ---- Looks

void Player::ChangeSkinPlane(std::string_view nameSkin) {
    // The shadow is a skeleton of its own and has to change along with the plane, or the two would
    // show different tiers.
    for (const Ref<Skeleton>& skeleton : {skeletonmenuShadow, skeletonAnimatorPlane}) {
        skeleton->SetSkin(nameSkin);
        skeleton->SetSlotsToSetupPose();
    }
}

void Player::ShowInMenu() {
    for (const Ref<Animator>& part : {animator, menuShadow})
        part->SetBool(Constants::kAnimParamPresent, true);
}

void Player::HideMenuShadow() {
    menuShadow->node->SetActive(false);
    renderer.As<Sprite>()->shadow = 1;
}

}  // namespace qm
