/*
 * Carries a pickup from its drop to its return to the pool: a pooled copy of the database's
 * template enters the view, and a contact applies its effect to the plane, pops up its name and
 * gives it back. The subclasses differ only in which Player method Affect calls.
 */
#include "battle/player/pickups/power_up.h"

#include "battle/player/player.h"
#include "battle/player/units/play_area.h"
#include "data/data_manager.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "engine/text/world_text.h"

namespace qm {
namespace {

constexpr float kPictureReach = 0.45f;

}  // namespace

QM_REGISTER(HealthBuff);
QM_REGISTER(ShieldActivate);
QM_REGISTER(UpgradeGun);
QM_REGISTER(UpgradeSuper);
QM_REGISTER(Boost);
QM_REGISTER(HoleItemSuper);

Ref<PowerUp> PowerUp::Drop(PowerUpType type, Vec2 position) {
    return DataManager::Instance().powerUps.at(type)->Get<PowerUp>()->GetPooledInstance<PowerUp>(position);
}

void PowerUp::Describe(Fields& fields) {
    PooledObject::Describe(fields);
    fields.Add("displayName", displayName);
    fields.Add("popText", popText);
}

void PowerUp::OnEnable() {
    // Apply switches the collider off, so a copy that comes back from the pool needs it on again.
    Get<Collider>()->SetEnabled(true);
}

void PowerUp::OnUpdate() {
    // One that is still above the view is on its way in.
    const Rect view = PlayArea().Grown(Vec2(kPictureReach));
    if (node->Position().y < view.max.y && !view.Contains(node->Position())) ReturnToPool();
}

void PowerUp::OnContactEnter(Collider& other) {
    // The touching collider sits on a child of the plane, so its parent is the node asked for a
    // Player.
    Apply(other.node->Parent());
    PopText();
    ReturnToPool();
}

void PowerUp::Apply(Ref<Node> collector) {
    Get<Collider>()->SetEnabled(false);
    // With no parent, or a parent that is no Player, nothing takes effect, yet the pickup is still
    // used up.
    if (const Ref<Player> player = collector ? collector->Get<Player>() : nullptr) Affect(*player);
}

void PowerUp::PopText() {
    if (displayName.empty() || !popText) return;
    const Ref<PooledObject> label = popText->GetPooledInstance(node->Position());
    label->node->GetInChildren<WorldText>()->SetText(ToUpper(Localize(displayName)));
}

void HealthBuff::Affect(Player& player) {
    player.BuffHealth();
}

void ShieldActivate::Affect(Player& player) {
    player.OpenShield();
}

void UpgradeGun::Affect(Player& player) {
    player.UpgradeGun();
}

void UpgradeSuper::Affect(Player& player) {
    player.UpgradeSuper();
}

void Boost::Affect(Player& player) {
    player.Boost();
}

void HoleItemSuper::Affect(Player& player) {
    player.OpenHoleItem();
}

}  // namespace qm
