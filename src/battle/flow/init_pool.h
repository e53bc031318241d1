#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class PooledObject;
struct StageDiff;

// Fills the pools as a play scene is created, so that the battle does not stutter making its first units.
class InitPool : public Component {
public:
    using Templates = std::vector<Ref<PooledObject>>;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    // These four serve the modes whose stage is not known in advance.
    Templates bullets;
    Templates enemies;
    Templates enemies1;
    Templates bosses;

    Templates effects;
    Templates powerUps;
    Templates utils;
    std::vector<Templates> playerBullets;  // By plane.
};

// What a stage needs in its pools.
struct StageStock {
    explicit StageStock(const StageDiff& diff);

    OrderedMap<int, int> enemiesInDiff;  // By enemy id: the most that any one wave has.
    InitPool::Templates bulletInDiff;
};

}  // namespace qm
