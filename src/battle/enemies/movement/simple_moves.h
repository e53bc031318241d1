#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Orbits its parent at `speed` degrees a second.
class MoveCircle : public BaseMove {
private:
    void Step(float dt) override;
};

// Points down and drops.
class Falling : public BaseMove {
private:
    void Step(float dt) override;
};

}  // namespace qm
