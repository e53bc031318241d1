#pragma once

#include "engine/scene/component.h"

namespace qm {

// A coin or gem that leaps out of a reward and flies off to where the balance is shown.
class GoldEFAchi : public Component {
public:
    void Describe(Fields& fields) override;

    // On a template: throws copies out of a node, one after another, up to `spread` units each way.
    Routine Burst(Ref<Node> from, int count, float spread);
    // Flies to the target and is destroyed there.
    void startMove();

private:
    Vec2 target{0.5f, 1};  // In fractions of the screen, from its bottom left corner.
};

}  // namespace qm
