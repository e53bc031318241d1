#pragma once

#include "battle/enemies/planes/enemy_airplane.h"

namespace qm {

// Opens, fires and closes, over and over; it can be hit only while it is open.
class EnemyAirplaneBunker : public EnemyAirplane {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Fire(bool aPresent) override;

private:
    Routine Cycle();
    // From closed (-1) to open (1), or back.
    Routine MoveDoors(float from, float to);

    Ref<Collider> collider;
};

}  // namespace qm
