#pragma once

#include <string>

#include "battle/enemies/movement/base_move.h"

namespace qm {

class Airplane;

// Homes in on a tagged plane, and lets go of it when close.
class FindTarget : public BaseMove {
public:
    void Describe(Fields& fields) override;

    float delay = 0;
    int oriFindTime = 2;       // How often it takes up the chase; -1 is as good as always.
    float distanStopFind = 2;  // A squared distance.
    std::string targetTag;
    Ref<Airplane> target;

protected:
    // Whether there is a target in sight, after looking for one if it still may.
    bool Search();

private:
    void Begin() override;
    void Step(float dt) override;

    int findTime = 2;
    float delayCount = 0;
};

// Slides sideways to stay above its target.
class FindTargetBomb : public FindTarget {
public:
    void Describe(Fields& fields) override;

    float speedMoveBomb = 0;

private:
    void Step(float dt) override;
};

}  // namespace qm
