#pragma once

#include <vector>

#include "battle/player/units/airplane.h"

namespace qm {

class BulletSpawner;
class PetData;
struct PlaneSpec;

// A drone that flies beside the player's plane and shoots. It cannot be destroyed. One that has not been
// attached to a plane by the time it starts is a model in a menu.
class Pet : public Airplane {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void SetUpPet(const PetData& petData, const PlaneSpec& planeSpec, float petAtkBonus);
    void Fire(bool aPresent) override;
    void CeaseFire() override;

    // Puts the guns a tenth above their level's values, or back at them.
    void SetDamageSurge(bool on);
    void SetSpeedSurge(bool on);

    bool isGamePlay = false;
    int slotIndex = 0;  // 0 is left, 1 is right.
    int petLevel = 0;
    Ref<Node> host;
    std::vector<Ref<BulletSpawner>> bulletSpawners;

private:
    float defaultFireSpeed = 0.7f;  // Seconds between shots at the first level.
    Vec2 leftPetOffSet{-0.7f, -0.5f};
    Vec2 rightPetOffSet{0.7f, -0.5f};
    Vec2 startPosition{0, -6};
    Ref<Node> menuShadow;

    float bulletSpeed = 0;
    float fireInterval = 0;
};

}  // namespace qm
