#include "battle/enemies/planes/enemy_airplane_support.h"

#include "data/data_manager.h"
#include "engine/base/random.h"

namespace qm {

namespace {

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
    ThrowPowerUp();
}

void EnemyAirplaneSupport::ThrowPowerUp() {
    const auto* prefab = DataManager::Instance().powerUps.Find(Random::Pick(kCargo));
    if (prefab && *prefab) (*prefab)->Get<PooledObject>()->GetPooledInstance(node->Position());
}

}  // namespace qm
