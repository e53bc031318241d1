// The rules that turn a plane's level, devices and skills into its battle stats.
#pragma once

#include <string>
#include <vector>

#include "data/devices/plane_device_spec.h"

namespace qm {

class PlayerPlane;
struct DeviceLevel;
struct PlaneLevel;

using DeviceSpecs = std::vector<PlaneDeviceSpec>;

// What a plane has on top of its level row. The floats are fractions.
struct PlaneBonuses {
    void AddSubWeapon(const PlaneDeviceSpec& spec);
    void AddEquipment(const PlaneDeviceSpec& spec);
    // Of the tiers up to and including `tier`.
    void AddTierSkills(const PlayerPlane& plane, int tier);
    void AddPreItems();
    void AddWorldBossSkills();
    void ApplyCaps();

    int Health(int rowHealth) const;
    // The damage of one bullet of weight 1: the attack is shared out over a volley.
    int Damage(int rowAttack, int volleyWeight) const;

    float atkBonus = 0;
    float hpBonus = 0;
    int atkPointBonus = 0;
    int hpPointBonus = 0;
    float dmgReduce = 0;
    float attractRadius = 0;
    float atkBonusOnLowHP = 0;

private:
    void AddDevice(const PlaneDeviceSpec& spec, const DeviceLevel& row);
};

float SumOfSubIndex(const DeviceSpecs& specs, IndexType type);

// What fitted equipment adds to the attack of sub-weapons, and to that of pets.
float SubWeaponAttackBonus(const DeviceSpecs& equips);
float PetAttackBonus(const DeviceSpecs& equips);

// How long a skill's button locks. The two bonuses shorten it, but never to nothing.
float SkillLockSeconds(float cooldown, float boost, float cooldownReduce);

// "LV1" to "LV5". A plane that has just evolved at its row already wears the next tier's skin.
std::string SkinName(const PlaneLevel& row, bool evolvedAtRow);

}  // namespace qm
