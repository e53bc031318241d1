// The twelve skills that equipment can have. Each has one number for each level of its item.
#pragma once

#include <array>
#include <string>

#include "battle/player/skills/equipment_skill.h"
#include "data/devices/device_data.h"

namespace qm {

class Shield;

template <class Number>
using PerLevel = std::array<Number, DeviceLevels::kCount>;

class EquipmentSkillAtkBonus : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void AddBonuses(PlaneBonuses& bonuses, int itemLevel) const override;

    PerLevel<float> atkBonusLevels{};
};

class EquipmentSkillHpBonus : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void AddBonuses(PlaneBonuses& bonuses, int itemLevel) const override;

    PerLevel<float> hpBonusLevels{};
};

class EquipmentSkillDamageReduce : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void AddBonuses(PlaneBonuses& bonuses, int itemLevel) const override;

    PerLevel<float> damageReduceLevels{};
};

class EquipmentSkillAtkPet : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    float PetBonus(int itemLevel) const override { return atkPetLevels.at(itemLevel); }

    PerLevel<float> atkPetLevels{};
};

class EquipmentSkillCapacity : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    float CapacityBonus(int itemLevel) const override { return capacityLevels.at(itemLevel); }

    PerLevel<float> capacityLevels{};
};

// The main gun hits harder for a while.
class EquipmentSkillBuffAtk : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void Deactivate() override;

private:
    Routine Activating() override;

    float amount = 1;
    PerLevel<float> durationLevels{};
};

// Heals a fraction of the plane's full health.
class EquipmentSkillBuffHP : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;

private:
    void Perform() override;

    PerLevel<float> amountLevels{};
};

// Heals a number of points.
class EquipmentSkillRegen : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;

private:
    void Perform() override;

    PerLevel<int> amountLevels{};
};

// Opens the plane's own shield for a while.
class EquipmentSkillInvincible : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void Deactivate() override;

private:
    Routine Activating() override;

    PerLevel<float> durationLevels{};
};

// Holds a barrier until it is broken; the run ends some seconds after that.
class EquipmentSkillShieldOnce : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void Deactivate() override;

private:
    Routine Activating() override;

    PerLevel<float> durationLevels{};
    Ref<Shield> shield;
};

// Changes the speed of enemy bullets by a fraction; negative slows them.
class EquipmentSkillEnemyBulletSpeed : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void Deactivate() override;

private:
    void Perform() override;

    PerLevel<float> enemyBulletSpeedLevels{};
};

// Changes the pace of the whole stage by a fraction.
class EquipmentSkillMapSpeed : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    std::string Description(int itemLevel) const override;
    void Deactivate() override;

private:
    void Perform() override;

    PerLevel<float> mapSpeedLevels{};
};

}  // namespace qm
