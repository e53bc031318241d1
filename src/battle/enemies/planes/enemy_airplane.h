#pragma once

#include <vector>

#include "battle/player/units/airplane.h"

namespace qm {

class BulletSpawner;

// The ordinary enemy: it fires its guns, dies ramming the player, and leaves play below the screen.
class EnemyAirplane : public Airplane {
public:
    void Describe(Fields& fields) override;
    void OnFixedStep() override;
    void OnContactEnter(Collider& other) override;

    void SetupAirplane(int hp, int dam, int waveIndex) override;
    void TakeOrders(const WaveOrders& orders) override;
    void Fire(bool aPresent) override;
    void CeaseFire() override;
    void OnDeathAirplane() override;
    void ResetBulletSpawnerData();

    std::vector<Ref<BulletSpawner>> bulletSpawners;
    int dropItemEnemyID = 0;  // Its number among the battle's enemies, which scripted drops go by.
    int dropItemID = -1;      // The scripted drop that it carries.
    int waveId = -1;

protected:
    // The player's plane or shield, if that is what the collider belongs to.
    static Ref<IHitable> RamVictim(Collider& other);
};

}  // namespace qm
