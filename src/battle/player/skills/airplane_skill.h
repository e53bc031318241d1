#pragma once

#include "engine/scene/component.h"

namespace qm {

// What a boss does once, when its health first falls low. It is deactivated whenever the boss ceases fire.
class AirplaneSkill : public Component {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace qm
