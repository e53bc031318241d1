#pragma once

#include <vector>

#include "battle/player/guns/bullet.h"

namespace qm {

class Animator;
class BulletSpawner;

// A bomb whose fuse animation starts over with each shot.
class BulletBomp : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Animator> mesh;
};

// Stays in play for a chosen distance beyond every edge.
class BulletEnemy : public Bullet {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 CullingMargin() const override;

    int indexBoundary = 0;
};

// Destroys any ordinary enemy, takes a twentieth off a boss, and flies on.
class BulletEndlessSkill : public Bullet {
public:
    void OnContactEnter(Collider& other) override;
};

// Ploughs through everything but a shield.
class BulletMeteor : public Bullet {
public:
    void OnContactEnter(Collider& other) override;
};

// A blast whose damage depends on how far from its centre the target is.
class BulletPlane4UpgradeGun : public Bullet {
public:
    void Describe(Fields& fields) override;
    void HitObject(Node& target) override;

private:
    float DamageTo(const Node& target) const;

    std::vector<float> distanceTotakeDama;
    std::vector<float> ratioDama;
};

// A shell that bursts into the volley of another gun, on contact or when its fuse runs out.
class PreBullet : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void HitObject(Node& target) override;

    float flyTimeMax = 0.7f;
    float flyTimeMin = 0.3f;
    float damaPercent = 1;

private:
    Routine BurnFuse();
    void Blast();

    Ref<BulletSpawner> bulletSpawnerPrefab;
};

}  // namespace qm
