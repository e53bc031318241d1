#pragma once

#include <string>

#include "battle/enemies/movement/base_move.h"

namespace qm {

class Airplane;
class Animator;

// A mine: sinks until its target is near, then darts at it. As a bullet it detonates when its time is up.
class FindTargetNear : public BaseMove {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    // Stops and opens the blast's collider.
    void Fire();
    // Undoes `Fire`; pooling the object is the caller's business.
    void ReturnToPool();

    float speedMove = 0;
    std::string targetTag;
    float distanceFire = 1;
    float timeToDie = 2;

private:
    void Begin() override;
    void Step(float dt) override;
    void Expire();
    void Stalk();
    void SetBlast(bool on);

    Ref<Animator> animator;
    Ref<Airplane> target;
    bool bulletObject = false;
    float age = 0;
    bool fireTarget = false;
    bool stop = false;
};

}  // namespace qm
