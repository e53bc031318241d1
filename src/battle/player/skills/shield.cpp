/*
 * Takes hits in its owner's stead until its health is gone, then hides its node, which
 * EquipmentSkillShieldOnce waits for. A boss's shield also strikes planes on the player layer.
 */
#include "battle/player/skills/shield.h"

#include "battle/enemies/bosses/boss.h"
#include "battle/player/buff_indicator.h"
#include "battle/player/units/airplane.h"
#include "data/constants.h"
#include "engine/physics/collider.h"
#include "engine/render/world_bar.h"

namespace qm {
namespace {

constexpr int kBossShieldDamage = 1000;

}  // namespace

QM_REGISTER(Shield);

void Shield::Describe(Fields& fields) {
    fields.Add("maxHealthPoint", maxHealthPoint);
    fields.Add("hitCount", hitCount);
    fields.Add("shieldBroken", shieldBroken);
    fields.Add("hpSlider", hpSlider);
    fields.Add("onHit", onHit);
}

void Shield::SetHealthPoint(int value) {
    // Caps a refill at the maximum. Until the first call health is empty and healthPoint() answers
    // with maxHealthPoint, so a new shield starts full.
    health = std::min(value, maxHealthPoint);
    if (!hpSlider) return;
    hpSlider->SetMaxValue(maxHealthPoint);
    hpSlider->SetValue(*health);
}

void Shield::Hit(int damage) {
    // With hitCount, a maximum of 3 takes three hits, however strong.
    SetHealthPoint(SaturatingSubtract(healthPoint(), hitCount ? 1 : damage));
    onHit.Emit();
    if (healthPoint() > 0) return;
    node->SetActive(false);
    if (shieldBroken) shieldBroken->SetActive(true);
    BuffIndicator::Shield().StopBlinking();
}

void Shield::OnContactEnter(Collider& other) {
    if (other.node->layer != Constants::kLayerPlayer) return;
    // Only a boss's own shield: a part that fights as a boss does, such as a tank's turret, is no boss.
    const Ref<Airplane> owner = node->GetInParents<Airplane>();
    const Ref<Airplane> intruder = other.Get<Airplane>();
    // The intruder must be an Airplane itself; other colliders on the layer are ignored.
    if (intruder && owner && owner.As<Boss>()) intruder->Hit(kBossShieldDamage);
}

}  // namespace qm
