#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Snakes: the heading swings `angle` degrees to either side of the one it began with.
class MoveForwardWithAngle : public BaseMove {
public:
    void Describe(Fields& fields) override;

    float angle = 0;

private:
    void Begin() override;
    void Step(float dt) override;

    float mainRotate = 0;
    float rotate = 0;
    bool swingingLeft = false;
};

}  // namespace qm
