#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Curves out, swings round and curves back, a fixed turn each frame.
class Boomerang : public BaseMove {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    float deltaEuler = 10;
    float deltaEulerMultiply = 1;
    float rotateSpeed = 1;

private:
    enum Leg { kOutward, kSwing, kHomeward, kStraight };

    void Begin() override;
    void Turn();

    int phase = kOutward;
    float deltaEulerCount = 0;
};

}  // namespace qm
