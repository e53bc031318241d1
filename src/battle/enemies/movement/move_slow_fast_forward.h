#pragma once

#include <string>

#include "battle/enemies/movement/base_move.h"

namespace qm {

class Airplane;

// Slows by `step` each step, down to a crawl; or to a stop and away again (`faster`); or backs off with a
// negative speed, holds, and charges (`backAndFaster`).
class MoveSlowFastForward : public BaseMove {
public:
    void Describe(Fields& fields) override;

    float step = 0.1f;
    bool faster = false;
    bool backAndFaster = false;
    float delayBeforeFaster = 0;
    bool findTarget = false;  // Takes aim while holding.
    std::string targetTag = "Player";

private:
    void Begin() override;
    void Step(float dt) override;
    void Hold(float dt);

    float currentSpeed = 0;
    float delay = 0;
    Ref<Airplane> target;
};

}  // namespace qm
