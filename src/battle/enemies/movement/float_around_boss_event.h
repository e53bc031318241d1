#pragma once

#include "battle/enemies/movement/float_around.h"

namespace qm {

class EnemyAirplaneBossEvent;

// Floats the event boss about for as long as it stays, then flies it off the top.
class FloatAroundBossEvent : public FloatAround {
public:
    void Describe(Fields& fields) override;

private:
    void Begin() override;
    Routine DisappearPlane();

    Ref<EnemyAirplaneBossEvent> airplane;
};

}  // namespace qm
