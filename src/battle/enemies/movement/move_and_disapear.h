#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Flies ahead for a while, stands, and then leaves play.
class MoveAndDisapear : public BaseMove {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { StopAllRoutines(); }

private:
    void Begin() override;
    void Step(float dt) override { Advance(speed * dt); }

    float moveTime = 2;
    float disapearAfter = 0;
};

}  // namespace qm
