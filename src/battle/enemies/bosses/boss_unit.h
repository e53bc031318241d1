#pragma once

#include <vector>

#include "battle/player/units/airplane.h"

namespace qm {

class BulletSpawner;

using Guns = std::vector<Ref<BulletSpawner>>;

// What a boss and its destructible pieces have in common: touching one is fatal, and does it no harm.
class BossUnit : public Airplane {
public:
    void OnContactEnter(Collider& other) override;

    // Fires guns with this unit's damage.
    void FireGuns(const Guns& guns) const;
    static void CeaseGuns(const Guns& guns);

protected:
    virtual int ContactDamage() const { return 100'000; }

    // Every gun at or below this unit, switched on or not.
    Guns AllGuns() const;
    void HideAnimator() const;
    void ShowHealthBar(bool shown) const;
    static void ShakeCameraAndDevice();
    // For the optional nodes of a template.
    static void Show(Ref<Node> optional, bool shown);
};

}  // namespace qm
