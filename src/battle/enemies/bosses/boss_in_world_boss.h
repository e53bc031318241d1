#pragma once

#include "battle/enemies/bosses/boss.h"

namespace qm {

// One firing phase of the world boss.
struct BulletSpawnerWorldBoss {
    int time = 0;                  // The second of the fight at which it begins.
    bool switchPhaseBoss = false;  // It opens with the switch animation.
    Guns bulletSpawners;

    void Describe(Fields& fields);
};

// The boss of the weekly fight, which goes through its phases by the clock. In other battles it only fires
// its sequences.
class BossInWorldBoss : public Boss {
public:
    // Raised whenever it opens fire in the world-boss scene, whose clock starts at the first time.
    static Signal<>& OpenedFire();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Fire(bool aPresent) override;
    void CeaseFire() override;

    int phase() const { return indexPhase; }

private:
    Routine RunClock();

    std::vector<BulletSpawnerWorldBoss> bulletSpawnerWorldBoss;
    bool startTimeCount = false;
    int indexPhase = 0;
};

}  // namespace qm
