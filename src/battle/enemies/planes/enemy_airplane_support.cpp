/*
 * Counts the hits a plane takes on top of the base class's handling, and drops a random power-up
 * where the plane is when the count reaches its limit.
 */
#include "battle/enemies/planes/enemy_airplane_support.h"

#include "battle/player/pickups/power_up.h"
#include "engine/base/random.h"

namespace qm {

namespace {

// Boost fills two of the six slots, the others one each.
constexpr std::array kCargo{PowerUpType::Health, PowerUpType::Shield, PowerUpType::Upgrade,
                            PowerUpType::Super,  PowerUpType::Boost,  PowerUpType::Boost};

}  // namespace

QM_REGISTER(EnemyAirplaneSupport);

void EnemyAirplaneSupport::Describe(Fields& fields) {
    EnemyAirplane::Describe(fields);
    fields.Add("hitSpawerItem", hitSpawerItem);
}

void EnemyAirplaneSupport::Hit(int damage) {
    EnemyAirplane::Hit(damage);
    if (++countHit < hitSpawerItem) return;
    countHit = 0;
    PowerUp::Drop(Random::Pick(kCargo), node->Position());
}

}  // namespace qm
