/*
 * Listens to the health signal of the unit on its node and flashes the sprites gathered at
 * creation, at most once per rest period.
 */
#include "battle/player/units/hit_flash.h"

#include "battle/player/units/airplane.h"
#include "engine/render/sprite.h"

namespace qm {

namespace {

// Under steady fire a unit blinks instead of staying white.
constexpr float kRestSeconds = 0.25f;

}  // namespace

QM_REGISTER(HitFlash);

void HitFlash::Describe(Fields& fields) {
    fields.Require("body", body);
}

void HitFlash::OnCreate() {
    sprites = body->GetAllInChildren<Sprite>(Search::IncludeInactive);
    for (const Ref<Sprite> sprite : sprites) sprite->MayFlash();
    Get<Airplane>()->onUpdateHealthPoint.Connect(this, &HitFlash::OnHealth);
}

void HitFlash::OnHealth(float health) {
    // The exchange records the new health even when no flash follows. A drop that ends at the
    // maximum is no wound: set-up may lower both from 100 to 60.
    const bool hurt = health < std::exchange(lastHealth, health) && health < Get<Airplane>()->maxHealthPoint;
    if (!hurt || Time::Now() < nextFlash) return;
    nextFlash = Time::Now() + kRestSeconds;
    for (const Ref<Sprite> sprite : sprites) {
        if (sprite) sprite->Flash();
    }
}

}  // namespace qm
