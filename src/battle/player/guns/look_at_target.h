#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

// Keeps a turret, a beam or a bone pointing at a target that is on screen.
class LookAtTarget : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFixedStep() override;

    float speed = 0;  // At 0 it turns at once.
    std::string targetTag;
    Ref<Node> target;

private:
    void Search();

    bool findNeareast = false;
    std::string boneName;
    Ref<Node> targetBone;
};

}  // namespace qm
