/*
 * Holds what bosses and their pieces do alike: hurt what they touch, pass their damage on to guns,
 * and switch parts of their look. AllGuns gathers guns in the form that FireGuns and CeaseGuns
 * take. The animator, the health bar and the optional nodes may be absent, and their helpers then
 * do nothing.
 */
#include "battle/enemies/bosses/boss_unit.h"

#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/skills/shield.h"
#include "core/effects/perlin_shake.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/world_bar.h"
#include "platform/device.h"

namespace qm {

namespace {

constexpr int kShieldDamageFactor = 5;

}  // namespace

// The other object's layer picks the case, and an object in neither layer is ignored.
void BossUnit::OnContactEnter(Collider& other) {
    if (other.node->layer == Constants::kLayerPlayer) {
        if (const Ref<Airplane> plane = other.Get<Airplane>()) plane->Hit(ContactDamage());
    } else if (other.node->layer == Constants::kLayerPlayerShield) {
        if (const Ref<Shield> shield = other.Get<Shield>()) {
            // A bulletDamage of 200 costs the shield 1000; a product too large for its type stops
            // at the limit instead of overflowing.
            shield->Hit(SaturatingMultiply(bulletDamage, kShieldDamageFactor));
        }
    }
}

void BossUnit::FireGuns(const Guns& guns) const {
    for (const Ref<BulletSpawner> gun : guns) {
        // Set at each firing, so the gun takes on the damage that the unit has now.
        gun->bulletDamage = bulletDamage;
        gun->Fire(false);
    }
}

void BossUnit::CeaseGuns(const Guns& guns) {
    for (const Ref<BulletSpawner> gun : guns) gun->CeaseFire();
}

Guns BossUnit::AllGuns() const {
    return node->GetAllInChildren<BulletSpawner>(Search::IncludeInactive);
}

void BossUnit::HideAnimator() const {
    if (animator) animator->SetEnabled(false);
}

void BossUnit::ShowHealthBar(bool shown) const {
    if (hpSlider) hpSlider->node->SetActive(shown);
}

void BossUnit::ShakeCameraAndDevice() {
    const Ref<PerlinShake> shake = PerlinShake::OfMainCamera();
    // Without a shake on the main camera, the device does not vibrate either.
    if (!shake) return;
    shake->testPosition = true;
    if (!PlayerPrefsManager::disableVibrate()) Device::Vibrate();
}

void BossUnit::Show(Ref<Node> optional, bool shown) {
    if (optional) optional->SetActive(shown);
}

}  // namespace qm
