/*
 * Sums what devices, tier skills, pre-battle items and world boss skills give a plane, and turns a
 * level row's health and attack into battle figures. The Add methods may run in any order, but
 * ApplyCaps must follow them, as it limits only what has been added so far. The free functions
 * work out figures kept outside those sums, such as the attack of pets and the lock of a skill
 * button.
 */
#include "battle/player/plane_bonuses.h"

#include "battle/player/skills/equipment_skill.h"
#include "battle/player/skills/tier_skills.h"
#include "data/data_manager.h"
#include "data/devices/device_stats.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"

namespace qm {
namespace {

constexpr float kShortestLock = 0.1f;  // Of the cooldown.

const EquipmentData& EquipmentOf(const PlaneDeviceSpec& spec) {
    return *DataManager::Instance().equipments.at(spec.id);
}

}  // namespace

void PlaneBonuses::AddDevice(const PlaneDeviceSpec& spec, const DeviceLevel& row) {
    attractRadius += spec.SubIndex(IndexType::AttractRadius);
    atkBonusOnLowHP += spec.SubIndex(IndexType::AtkBonusOnLowHP);
    // A device's own boost scales its row's bonus: a boost of 0.5 on a bonus of 0.2 adds 0.3.
    atkBonus += (1 + spec.SubIndex(IndexType::AtkBoost)) * row.attackBonus;
    hpBonus += (1 + spec.SubIndex(IndexType::HpBoost)) * row.hpBonus;
    dmgReduce += row.damageReduce;
}

void PlaneBonuses::AddSubWeapon(const PlaneDeviceSpec& spec) {
    AddDevice(spec, DataManager::Instance().subWeapons.at(spec.id)->deviceLevel.at(spec.level));
}

void PlaneBonuses::AddEquipment(const PlaneDeviceSpec& spec) {
    const DeviceLevel& row = EquipmentOf(spec).deviceLevel.at(spec.level);
    AddDevice(spec, row);
    atkPointBonus += GradedAttack(row, spec.grade);
    hpPointBonus += row.healthPoint;
    EquipmentSkill::Of(EquipmentOf(spec))->AddBonuses(*this, spec.level);
}

void PlaneBonuses::AddTierSkills(const PlayerPlane& plane, int tier) {
    for (int i = 0; i <= tier; ++i) {
        // A tier whose skill is no SkillUpBase adds nothing to the stats here.
        if (const Ref<SkillUpBase> skill = plane.skillArray.at(i).skillTier->Get<SkillUpBase>()) {
            atkBonus += skill->attackBonus;
            hpBonus += skill->hpBonus;
        }
    }
}

void PlaneBonuses::AddPreItems() {
    // Stored as whole percents: 15 adds 0.15.
    atkBonus += PlayerPrefsManager::appliedPreItemAmmo() / 100.0f;
    hpBonus += PlayerPrefsManager::appliedPreItemHealth() / 100.0f;
}

void PlaneBonuses::AddWorldBossSkills() {
    const std::vector<int> levels = PlayerPrefsManager::worldBossSkill();
    // A level is worth 2 percent of health but 1 percent of attack: level 5 gives 0.1 and 0.05.
    hpBonus += levels.at(1) / 50.0f;
    atkBonus += levels.at(2) / 100.0f;
}

void PlaneBonuses::ApplyCaps() {
    attractRadius = DataManager::Instance().Capped(IndexType::AttractRadius, attractRadius);
    atkBonusOnLowHP = DataManager::Instance().Capped(IndexType::AtkBonusOnLowHP, atkBonusOnLowHP);
}

int PlaneBonuses::Health(int rowHealth) const {
    // Points come after the percentages: 1000 with a bonus of 0.25 and 40 points gives 1290.
    return SaturatingAdd(FloorToInt((1 + hpBonus) * rowHealth), hpPointBonus);
}

int PlaneBonuses::Damage(int rowAttack, int volleyWeight) const {
    // A weight of 0 leaves nothing to share by, so the row's attack counts whole and without
    // points.
    if (volleyWeight == 0) return FloorToInt((1 + atkBonus) * rowAttack);
    // Both divisions drop the remainder: attack 100, weight 3, bonus 0.5 and 10 points give 1.5 *
    // 33 + 3 = 52.5, so 52.
    return FloorToInt((1 + atkBonus) * (rowAttack / volleyWeight) + atkPointBonus / volleyWeight);
}

float SumOfSubIndex(const DeviceSpecs& specs, IndexType type) {
    float sum = 0;
    for (const PlaneDeviceSpec& spec : specs) sum += spec.SubIndex(type);
    return sum;
}

float SubWeaponAttackBonus(const DeviceSpecs& equips) {
    float bonus = 0;
    for (const PlaneDeviceSpec& spec : equips)
        bonus += EquipmentOf(spec).deviceLevel.at(spec.level).attackBonus;
    return bonus;
}

float PetAttackBonus(const DeviceSpecs& equips) {
    float bonus = SubWeaponAttackBonus(equips);
    for (const PlaneDeviceSpec& spec : equips)
        bonus += EquipmentSkill::Of(EquipmentOf(spec))->PetBonus(spec.level);
    return bonus +
           DataManager::Instance().Capped(IndexType::PetBonus, SumOfSubIndex(equips, IndexType::PetBonus));
}

float SkillLockSeconds(float cooldown, float boost, float cooldownReduce) {
    // With a cooldown of 20, a boost of 0.5 and a reduction of 0.6 the factor would be -0.1, so
    // the floor of 0.1 leaves 2 seconds.
    return cooldown * std::max(kShortestLock, 1 - boost - cooldownReduce);
}

std::string SkinName(const PlaneLevel& row, bool evolvedAtRow) {
    // An indexSkill of 2 gives "LV3", or "LV4" at a row that must evolve and has.
    return "LV" + std::to_string(row.indexSkill + (row.mustEvolve && evolvedAtRow ? 2 : 1));
}

}  // namespace qm
