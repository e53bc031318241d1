#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qm {

// Sends a thorn ball round a boss, lap after lap, with a rest before each.
class MoveBallThornInBoss : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { home = node->LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;

    // Starts the rest before a lap.
    void OnCompleteTween() {
        After(Seconds(deltaTimeAttack), [this] { StartLap(); });
    }

private:
    void StartLap();

    std::vector<Ref<Node>> listPathPositon;  // The waypoints, by their local positions.
    float speedMove = 1;                     // Seconds a lap.
    float deltaTimeAttack = 0;

    Vec2 home{0, 0};
    Tween lap;
};

// Aims a gun at one random point below it after another, and marks each for the last second of its turn.
class LookAtTargetXPoin : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Run(Cycle()); }
    void OnDisable() override;

    Vec2 RandomTarget() const;

private:
    Routine Cycle();

    Ref<Node> warnEff;  // Without a mark, it keeps to its first point.
    float timeFire = 1;
    Vec2 rangeXMin{0, 0};
    Vec2 rangeXMax{0, 0};
};

}  // namespace qm
