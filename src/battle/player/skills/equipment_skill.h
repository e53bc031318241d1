#pragma once

#include "data/devices/skill_info.h"
#include "engine/scene/component.h"

namespace qm {

class EquipmentData;
class Player;
struct PlaneBonuses;

// An active skill runs when asked. The passive ones start when the plane opens fire: once, or over and over.
QM_ENUM(EquipmentSkillType, Active, PassiveOnce, PassiveLoop);

// The skill of an equipment item, and the base of the planes' tier skills. Its template answers questions
// about any level; a copy attached to a plane acts.
class EquipmentSkill : public Component, public SkillInfo {
public:
    // The template of a catalogue entry.
    static Ref<EquipmentSkill> Of(const EquipmentData& data);

    void Describe(Fields& fields) override;

    // ---- On a template

    Ref<EquipmentSkill> AttachTo(Player& plane);
    virtual void AddBonuses(PlaneBonuses& /*bonuses*/, int /*level*/) const {}
    virtual float PetBonus(int /*level*/) const { return 0; }

    // ---- On a copy

    // Does nothing while a run, or a chain of them, is under way.
    void Activate();
    // Undoes what a run did. It does not end a chain.
    virtual void Deactivate() {}
    void Detach();

    EquipmentSkillType type = EquipmentSkillType::Active;
    float cooldown = 0;  // Of its button.
    float reload = 0;    // The pause between the runs of a chain.
    int level = 0;
    Ref<Player> host;

protected:
    // One run. Most kinds act in an instant, and override only Perform.
    virtual Routine Activating();
    virtual void Perform() {}
    // A heal, with its effect on the plane and a brief sign on the screen.
    void HealHost(int amount);

private:
    Routine ActivateOnce();
    Routine ActivateChain();

    RoutineHandle activateRoutine;
};

}  // namespace qm
