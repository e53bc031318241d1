#pragma once

#include "battle/enemies/planes/enemy_airplane.h"

namespace qm {

// A flying bomb that takes every ordinary enemy on screen with it.
class BompClearEnemy : public EnemyAirplane {
public:
    void OnKilledAirplane() override;
};

}  // namespace qm
