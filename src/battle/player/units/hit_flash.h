#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Sprite;

// Flashes a unit's sprites white whenever it loses health.
class HitFlash : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OnHealth(float health);

    Ref<Node> body;  // Every sprite in and below it flashes.
    std::vector<Ref<Sprite>> sprites;
    float lastHealth = 0;
    double nextFlash = 0;
};

}  // namespace qm
