#pragma once

#include <string>

#include "core/pools/pooled_object.h"
#include "data/enums.h"

namespace qm {

class Player;

// A pickup. It takes effect when a plane's collector touches it, and is lost when it drifts off screen.
class PowerUp : public PooledObject {
public:
    // Puts one of the database's power-ups into play.
    static Ref<PowerUp> Drop(PowerUpType type, Vec2 position);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnContactEnter(Collider& other) override;

    virtual void Apply(Ref<Node> collector);

protected:
    virtual void Affect(Player& player) = 0;

private:
    void PopText();

    std::string displayName;  // A term.
    Ref<PooledObject> popText;
};

// Heals a fifth of the plane over four seconds.
class HealthBuff : public PowerUp {
    void Affect(Player& player) override;
};

// Opens the shield.
class ShieldActivate : public PowerUp {
    void Affect(Player& player) override;
};

// Raises the main gun by a level.
class UpgradeGun : public PowerUp {
    void Affect(Player& player) override;
};

// Switches to the super gun for a while.
class UpgradeSuper : public PowerUp {
    void Affect(Player& player) override;
};

// Runs the whole battle at triple speed for a while.
class Boost : public PowerUp {
    void Affect(Player& player) override;
};

// Pulls pickups in from afar for a while.
class HoleItemSuper : public PowerUp {
    void Affect(Player& player) override;
};

}  // namespace qm
