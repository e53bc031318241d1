#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

// Keeps the list of the enemies that are inside its node's collider.
class ActiveAirplaneZone : public Component {
public:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    const std::vector<Ref<Collider>>& Planes() const { return planes; }

private:
    std::vector<Ref<Collider>> planes;
};

}  // namespace qm
