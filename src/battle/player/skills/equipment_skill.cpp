/*
 * Puts a skill to work on a copy of its template. AttachTo makes the copy and sets host, which the
 * runs rely on, so it comes before Activate.
 */
#include "battle/player/skills/equipment_skill.h"

#include "battle/player/buff_indicator.h"
#include "battle/player/player.h"
#include "data/devices/device_data.h"

namespace qm {

QM_REGISTER(EquipmentSkill);

Ref<EquipmentSkill> EquipmentSkill::Of(const EquipmentData& data) {
    return data.skillPrefab->Get<EquipmentSkill>();
}

void EquipmentSkill::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("cooldown", cooldown);
    fields.Add("reload", reload);
    fields.Add("level", level);
}

Ref<EquipmentSkill> EquipmentSkill::AttachTo(Player& plane) {
    const Ref<EquipmentSkill> copy = Instantiate(Ref(this), plane.node);
    copy->host = &plane;
    return copy;
}

void EquipmentSkill::Detach() {
    node->SetActive(false);
    Destroy(node);
}

void EquipmentSkill::Activate() {
    if (activateRoutine.IsRunning()) return;
    activateRoutine = Run(type == EquipmentSkillType::PassiveLoop ? ActivateChain() : ActivateOnce());
}

Routine EquipmentSkill::Activating() {
    Perform();
    // Perform's effect stands for this one frame before a Deactivate can follow.
    co_await NextFrame();
}

Routine EquipmentSkill::ActivateOnce() {
    co_await Activating();
    // PassiveOnce ends without Deactivate, so its effect stays.
    if (type == EquipmentSkillType::Active) Deactivate();
}

Routine EquipmentSkill::ActivateChain() {
    for (;;) {
        co_await Activating();
        Deactivate();
        // The pause follows the run: a run of 3 seconds and a reload of 10 repeat about every 13.
        co_await Seconds(reload);
    }
}

void EquipmentSkill::HealHost(int amount) {
    host->Heal(amount);
    host->ShowHealEffect();
    After(Seconds(1), [] { BuffIndicator::Health().Hide(); });
}

}  // namespace qm
