#pragma once

#include "battle/enemies/planes/enemy_airplane.h"

namespace qm {

// The seasonal visitor: it sheds socks as it is damaged, and the rest of them when it is shot down.
class EnemyAirplaneBossEvent : public EnemyAirplane {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;
    void SetupAirplane(int hp, int dam, int waveIndex) override;
    void OnKilledAirplane() override;

    void SetupEventAirplane(int baubleCanGet, float liveTime);
    float GetLiveTime() const { return liveTime; }

private:
    void OnHealthChange(int dam) override;
    void DropSocks(int count);

    float liveTime = 15;
    int damThreshold = 0;
    int realBauble = 0;
    int baubleCount = 0;
    float heathChange = 0;
};

}  // namespace qm
