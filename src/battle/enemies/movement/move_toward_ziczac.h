#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Staggers down the screen in random legs, to either side of where it began.
class MoveTowardZiczac : public BaseMove {
public:
    void Describe(Fields& fields) override;

    float randomRange = 2;

private:
    void Begin() override;
    void Step(float dt) override;
    void PickTarget();

    float xPositon = 0;
    Vec2 target{0, 0};
};

}  // namespace qm
