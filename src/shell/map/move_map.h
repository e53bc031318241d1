#pragma once

#include "engine/scene/component.h"

namespace qm {

// Drifts a decoration across the map for ever: to and fro with `loop`, else always the same way.
class MoveMap : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};
    float time = 1;
    bool loop = false;
};

}  // namespace qm
