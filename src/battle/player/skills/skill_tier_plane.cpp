/*
 * Gives a skill a second routine, the attack cycle, which lives on after the run that called
 * TurnOnSkill.
 */
#include "battle/player/skills/skill_tier_plane.h"

namespace qm {

QM_REGISTER(SkillTierPlane);

void SkillTierPlane::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Add("typeSkill", typeSkill);
    fields.Add("typeAttackSkill", typeAttackSkill);
    fields.Add("timeExitsSkill", timeExitsSkill);
    fields.Add("timeReloadSkill", timeReloadSkill);
}

void SkillTierPlane::TurnOnSkill() {
    if (typeAttackSkill == TypeAttackSkill::OneAttack) return Attack();
    // The old cycle is cut without its EndAttack, so Attack may come twice in a row.
    attackRoutine.Stop();
    attackRoutine = Run(AttackCycle());
}

Routine SkillTierPlane::AttackCycle() {
    for (;;) {
        Attack();
        co_await Seconds(timeExitsSkill);
        EndAttack();
        if (typeAttackSkill != TypeAttackSkill::LoopAttack) co_return;
        co_await Seconds(timeReloadSkill);
    }
}

void SkillTierPlane::Deactivate() {
    // OneAttack has no cycle, and its EndAttack is never called from here.
    if (typeAttackSkill == TypeAttackSkill::OneAttack) return;
    attackRoutine.Stop();
    EndAttack();
}

}  // namespace qm
