/*
 * Carries out a bomb's blast and its end. Firing plays the clip, brings the node to full size and
 * has `findTarget` open the blast; returning shrinks the node, closes the blast and pools the
 * bullet.
 */
#include "battle/enemies/movement/bomb_fire.h"

#include "battle/enemies/movement/find_target_near.h"
#include "battle/player/guns/bullet.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"

namespace qm {
namespace {

constexpr float kDormantScale = 0.5f;

}  // namespace

QM_REGISTER(BombFire);

void BombFire::Describe(Fields& fields) {
    fields.Require("findTarget", findTarget);
    fields.Require("bullet", bullet);
    fields.Add("bomb", bomb);
    fields.Operation("Fire", &BombFire::Fire);
    fields.Operation("ReturnToPool", &BombFire::ReturnToPool);
}

// The bomb may be cleared away before its animation ends.
void BombFire::OnDisable() {
    // Only a bomb that has fired is shrunk, and the exchange readies the flag for its next use.
    if (std::exchange(fired, false)) node->SetLocalScale(kDormantScale);
}

void BombFire::Fire() {
    fired = true;
    PlayClip(bomb, Random::Float(0.2f, 0.4f));
    node->SetLocalScale(1);
    findTarget->Fire();
}

void BombFire::ReturnToPool() {
    node->SetLocalScale(kDormantScale);
    findTarget->ReturnToPool();
    bullet->ReturnToPool();
}

}  // namespace qm
