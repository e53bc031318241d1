#pragma once

#include <string>

#include "battle/enemies/movement/base_move.h"

namespace qm {

class Airplane;

// Homes in on a limited number of targets for a limited time, then flies straight on.
class PlayerBulletFindTarget : public BaseMove {
public:
    void Describe(Fields& fields) override;

    std::string targetTag;
    Ref<Airplane> target;
    int findTargetTimes = 1;
    float timeMaxFollowTarget = 4;

private:
    void Begin() override;
    void Step(float dt) override;

    int findTargetCount = 0;
    float timeFollowCount = 0;
};

}  // namespace qm
