#pragma once

#include <span>

#include "engine/base/object.h"

namespace qm {

class BulletSpawner;
struct DDAData;
struct EnemyStatSet;
struct StageEnemy;

// What a wave has on record for one plane that it sends.
struct WaveOrders {
    const StageEnemy& enemy;
    const EnemyStatSet& stats;  // Before any multiplier.
    int waveIndex;
    int enemyIndex;
    const DDAData* adjustments;  // Of the player's class; may be null.

    // Pairs guns with the enemy's gun records, in order. Guns beyond those go back to their template's
    // settings.
    void ApplyTo(std::span<const Ref<BulletSpawner>> guns) const;
};

}  // namespace qm
