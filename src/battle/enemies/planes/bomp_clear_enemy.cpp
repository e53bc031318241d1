/*
 * On its death the bomb deals the largest possible hit to each enemy plane in a list, taken from
 * the game controller or, without one, from the colliders in the active zone.
 */
#include "battle/enemies/planes/bomp_clear_enemy.h"

#include "battle/flow/game_controller.h"
#include "battle/player/units/active_airplane_zone.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace qm {

namespace {

// A copy, because every kill changes the list.
std::vector<Ref<Node>> EnemiesInView() {
    if (GameController::Instance) return GameController::Instance->allEnemyActive;
    std::vector<Ref<Node>> enemies;
    if (const auto zone = Scenes::Find<ActiveAirplaneZone>()) {
        for (const Ref<Collider> collider : zone->Planes()) {
            if (collider) enemies.push_back(collider->node);
        }
    }
    return enemies;
}

}  // namespace

QM_REGISTER(BompClearEnemy);

void BompClearEnemy::OnKilledAirplane() {
    EnemyAirplane::OnKilledAirplane();
    for (const Ref<Node> enemy : EnemiesInView()) {
        // Empty entries and nodes that are no EnemyAirplane are passed over. A hit may set off
        // another bomb, which then sweeps its own copy of the list.
        if (const auto plane = enemy ? enemy->Get<EnemyAirplane>() : nullptr) plane->Hit(kIntMax);
    }
}

}  // namespace qm
