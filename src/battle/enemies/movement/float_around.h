#pragma once

#include "battle/enemies/movement/base_move.h"
#include "engine/tween/tween.h"

namespace qm {

// Drifts from point to point of a box, by tweens, which `pause` does not stop.
class FloatAround : public BaseMove {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    // Moves the box from the next leg on, for as long as the unit stays in play.
    void SetBox(Vec2 min, Vec2 max);

    // While set, the node goes to x = 0 at the end of its leg and stays there, with `doneMoveCenter` set.
    bool startMoveCenter = false;
    bool doneMoveCenter = false;

protected:
    void Begin() override;

private:
    void StartFloatAnim();
    void ResetTarget();
    void Forget();

    Vec2 minPosition{0, 0};
    Vec2 maxPosition{0, 0};
    float minDistance = 0.5f;  // The shortest sideways leg, as a fraction of the box's width.
    bool randomSpeed = false;

    float cacheSpeed = 0;
    Vec2 cacheMinPosition{0, 0};
    Vec2 cacheMaxPosition{0, 0};
    bool startsCentred = false;
    Vec2 target{0, 0};
    Tween leg;
};

}  // namespace qm
