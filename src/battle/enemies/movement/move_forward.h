#pragma once

#include "battle/enemies/movement/base_move.h"

namespace qm {

// Flies straight ahead, and leaves play below the screen.
class MoveForward : public BaseMove {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    // A plane heads straight down, while its picture keeps facing the way it did: a tank that has parked.
    bool moveDown = false;

private:
    void Begin() override;
    void Step(float dt) override;
    void HeadDown();

    bool readyChangeEul = false;
    bool readyCheckPool = false;
    Ref<Node> turnedPicture;
    float pictureRestAngle = 0;
};

}  // namespace qm
