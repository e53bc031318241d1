#include "battle/enemies/waves/wave_orders.h"

#include "battle/player/guns/bullet_spawner.h"
#include "data/stage/stage_wave.h"

namespace qm {

void WaveOrders::ApplyTo(std::span<const Ref<BulletSpawner>> guns) const {
    for (size_t i = 0; i < guns.size(); ++i) {
        BulletSpawner& gun = *guns[i];
        if (i < enemy.bulletSpawnerDatas.size()) {
            gun.UpdateData(*enemy.bulletSpawnerDatas[i], waveIndex, enemyIndex, adjustments);
        } else {
            gun.ResetDataDefault();
            gun.waveIndex = waveIndex;
        }
        // Coming back into use sets a gun firing, which is for its plane to order.
        gun.StopAllRoutines();
    }
}

}  // namespace qm
