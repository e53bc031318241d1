#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

// The components that take over a plane when its path ends, switched on and off together.
// Unless the template lists them, they are those of its node that start disabled, colliders aside.
class AirplaneBehavior : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    virtual void Activate() { Switch(true); }
    virtual void Deactivate() { Switch(false); }

private:
    void Switch(bool on);

    std::vector<Ref<Component>> behaviors;
};

}  // namespace qm
