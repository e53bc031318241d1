#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace qm {

class Bullet;
class BulletSpawner;

// A gun whose bullets each deal `weight` times the plane's damage. Content writes ["Gun", weight].
struct WeightedBulletSpawner {
    void Read(const Source& source);
    void Relink(const Relinker& relinker);

    Ref<BulletSpawner> bulletSpawner;
    int weight = 1;
};

// The guns that fire together at one gun level. Levels may share guns.
struct BulletSpawnerEachLevel {
    void Read(const Source& source) { source.Into(bulletSpawners); }
    void Relink(const Relinker& relinker) { relinker.Apply(bulletSpawners); }

    std::vector<WeightedBulletSpawner> bulletSpawners;
};

// A plane's main gun. Levels count from 1, and any beyond the last mean the last. The super gun is the last
// level, sped up and with its own bullets.
class MainGun {
public:
    void Describe(Fields& fields);

    int levelCount() const { return Count(mainGunEachLevels); }
    const std::vector<WeightedBulletSpawner>& GunsAt(int level) const;
    // How many times the plane's damage one volley deals.
    int VolleyWeight(int level) const;

    // Fires one level, or the super gun while that is on, and no other. `bonus` is a share of damage on top.
    void Fire(int level, int damage, float bonus, bool present);
    void CeaseFire();
    // Gives the guns that fire at this level a new damage, without restarting them.
    void SetDamage(int level, int damage, float bonus);
    void SetBullets(int level, Ref<Bullet> basic, Ref<Bullet> superBullet);

    bool isSuper() const { return super; }
    void SetSuper(bool value);

private:
    const std::vector<WeightedBulletSpawner>& FiringAt(int level) const {
        return GunsAt(super ? levelCount() : level);
    }
    static int BulletDamage(int weight, int damage, float bonus);

    std::vector<BulletSpawnerEachLevel> mainGunEachLevels;
    float superSpeed = 3;
    bool super = false;
};

}  // namespace qm
