#pragma once

#include <vector>

#include "battle/player/guns/bullet_spawner.h"
#include "engine/render/picture.h"

namespace qm {

class FindTargetBomb;
class FindTargetNear;
class RotateObject;

// Turns its muzzle before a shot: once, or at every shot with the plane's picture following round.
class BulletSpawnerAddRotate : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    Ref<Bullet> BulletAtIndex(int indexLevel, int indexConcurrent, bool present) override;

    float addRotate = 0;

private:
    Routine Spin();

    bool reset = true;
    int enableCount = -1;
};

// The gun of a bomber that slides to stay above the player; `widthLaser` is how fast it slides.
class BulletSpawnerBombTarget : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    void Fire(bool present) override;

private:
    Ref<FindTargetBomb> findTargetBomb;
};

// Launches from the bottom of the screen, and never as a preview.
class BulletSpawnerNuclear : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    void Fire(bool present) override;

private:
    bool startInBackMap = false;
};

// A plain gun, named for templates that rely on `bulletRandom`.
class BulletSpawnerRandom : public BulletSpawner {};

// Fires nothing: it lets a stage's gun record set the speed at which a stalking plane darts.
class BulletSpawnerSpeedTarget : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    void Fire(bool present) override;
    void CeaseFire() override {}

private:
    Ref<FindTargetNear> findTargetNear;
};

// Fires nothing: it lets a stage's gun record set the speed at which a trap spins.
class BulletSpawnerSpeedTrap : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    void Fire(bool present) override;
    void CeaseFire() override {}

private:
    Ref<RotateObject> rotateObject;
};

// Throws one bolt at each of the nearest targets; the bolts share the volley's damage.
class LightningBulletSpawner : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    Ref<Bullet> BulletAtIndex(int indexLevel, int indexConcurrent, bool present) override;

private:
    std::vector<Picture> materials;
};

}  // namespace qm
