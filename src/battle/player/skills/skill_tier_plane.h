#pragma once

#include "battle/player/skills/equipment_skill.h"
#include "data/enums.h"

namespace qm {

// An attack that only begins; one that comes and goes for ever; one that lasts a while.
QM_ENUM(TypeAttackSkill, OneAttack, LoopAttack, OneAttackWithTimeExits);

// A skill that a plane gains with a tier. On top of an equipment skill's runs it has a cycle of attacks.
class SkillTierPlane : public EquipmentSkill {
public:
    void Describe(Fields& fields) override;
    void Deactivate() override;

    // It starts and stops with the plane's fire.
    bool runsWithFire() const {
        return type == EquipmentSkillType::PassiveLoop || typeSkill == TypeSkill::ShootTypeX;
    }

    TypeSkill typeSkill = TypeSkill::RandomBuff;

protected:
    void TurnOnSkill();
    virtual void Attack() {}
    virtual void EndAttack() {}

private:
    Routine AttackCycle();

    TypeAttackSkill typeAttackSkill = TypeAttackSkill::OneAttack;
    float timeExitsSkill = 0;   // The length of an attack.
    float timeReloadSkill = 0;  // The pause between two.
    RoutineHandle attackRoutine;
};

}  // namespace qm
