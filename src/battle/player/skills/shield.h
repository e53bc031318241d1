#pragma once

#include <optional>

#include "battle/player/units/hitable.h"
#include "engine/scene/component.h"

namespace qm {

class Airplane;
class WorldBar;

// A barrier with health of its own, around the player or a boss. It hides when it breaks, and only its owner
// can refill it. A boss's shield hurts the plane that touches it.
class Shield : public Component, public IHitable {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;

    void Hit(int damage) override;
    int GetHP() const override { return healthPoint(); }

    int healthPoint() const { return health.value_or(maxHealthPoint); }
    void SetHealthPoint(int value);

    int maxHealthPoint = 1;
    bool hitCount = false;  // Every hit costs one point, whatever its damage.
    Ref<Node> shieldBroken;
    Ref<WorldBar> hpSlider;

private:
    std::optional<int> health;
    Signal<> onHit;
};

}  // namespace qm
