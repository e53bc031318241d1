#pragma once

#include "engine/scene/node.h"

namespace qm {

// One of the battle screen's blinking signs that a heal or a shield is at work. A screen may have none, and
// then all of this does nothing.
class BuffIndicator {
public:
    static BuffIndicator Health();
    static BuffIndicator Shield();

    void Show() const;
    void Hide() const;
    // Lets it finish its blink and go.
    void StopBlinking() const;

private:
    explicit BuffIndicator(Ref<Node> sign) : sign(sign) {}

    Ref<Node> sign;
};

}  // namespace qm
