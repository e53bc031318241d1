#pragma once

#include "battle/player/pickups/power_up.h"

namespace qm {

// A coin, gem or sock. It is credited at a touch and then flies into the plane. It lives inside a pooled
// container, which falls while the pickup scatters within it.
class CurrencyBuff : public PowerUp {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void Apply(Ref<Node> collector) override;
    // Returns the container, unless the pickup is still on its way to a plane.
    void ReturnToPool() override;

    bool isCollected() const { return static_cast<bool>(target); }
    void InitCurrency(GameCurrencyType aType, int aAmount);

protected:
    void Affect(Player& player) override;

private:
    GameCurrencyType type = GameCurrencyType::Gold;
    int amount = 1;
    float speed = 3.5f;
    Ref<Node> target;
};

// A single piece of gold.
class GoldBuff : public CurrencyBuff {
    void Affect(Player& player) override;
};

}  // namespace qm
