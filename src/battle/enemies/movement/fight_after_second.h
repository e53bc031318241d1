#pragma once

#include <string>

#include "battle/enemies/movement/base_move.h"

namespace qm {

class Airplane;

// Sinks down the screen, stopping now and then to turn its guns on the player.
class FightAfterSecond : public BaseMove {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { StopAllRoutines(); }

private:
    void Begin() override;
    void Step(float dt) override;
    Routine FightCycle();

    float speedMove = 0;
    std::string targetTag;
    float timeToDie = 2;
    int timeBeforeFigh = 0;
    int timeMove = 0;
    int timeFigh = 2;
    bool followPlayer = true;

    Ref<Airplane> target;
    float age = 0;
    bool fireTarget = false;
};

}  // namespace qm
