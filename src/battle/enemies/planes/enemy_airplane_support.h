#pragma once

#include "battle/enemies/planes/enemy_airplane.h"

namespace qm {

// A supply plane that spills a random power-up every few hits.
class EnemyAirplaneSupport : public EnemyAirplane {
public:
    void Describe(Fields& fields) override;
    void Hit(int damage) override;

private:
    int hitSpawerItem = 10;
    int countHit = 0;
};

}  // namespace qm
