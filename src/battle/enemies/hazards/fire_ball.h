#pragma once

#include <vector>

#include "battle/player/guns/bullet_spawner.h"
#include "battle/player/units/airplane.h"

namespace qm {

// Rains fireballs for a fixed time, waits for the last of them to pass, and leaves.
class FireBallAirplane : public Airplane {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void Fire(bool aPresent) override;
    void CeaseFire() override;

private:
    Routine Live();

    std::vector<Ref<BulletSpawner>> bulletSpawners;
    float timeStopFire = 10;
    float timeToDie = 10;
    float timeFireMin = 0.5f;
    float timeFireMax = 3;
    float bonusSpeedBullet = 0;
    std::vector<float> gunSpeeds;  // Before the bonus.
};

// Draws a size of ball for each burst; the bigger the ball, the harder it hits and the more it can take.
class FireBallBulletSpawner : public BulletSpawner {
public:
    void Describe(Fields& fields) override;
    void Fire(bool /*present*/) override { BulletSpawner::Fire(false); }

    // An index into the sizes, or -1 when none has any weight.
    int RandomBall() const;

private:
    void BeginBurst() override;
    Ref<Bullet> Shoot(int indexLevel, int indexConcurrent, bool present) override;

    std::vector<Ref<Bullet>> fireBallbulletPrefab;  // Smallest first.
    std::vector<int> rateSpawnerBall;
    int ball = 0;
};

}  // namespace qm
