#pragma once

#include <vector>

#include "core/pools/pooled_object.h"
#include "data/enums.h"

namespace qm {

class BulletSpawner;
class SubWeaponData;

// A device with guns of its own. It fires along with its plane, or one burst for each press of its button.
class SubWeapon : public PooledObject {
public:
    // The template of a catalogue entry.
    static Ref<SubWeapon> Of(const SubWeaponData& data);

    void Describe(Fields& fields) override;

    // This shortens the guns' intervals in place: ResetConfig must come before the next use.
    void SetUpConfig(int level, const SubWeaponData& data, float subWeaponAtkBonus, DeviceGrade grade);
    void ResetConfig(const SubWeapon& prefab);
    bool needsButton() const { return hasCooldown; }

    void Fire();
    void CeaseFire();

    std::vector<Ref<BulletSpawner>> bulletSpawners;

private:
    bool hasCooldown = false;
};

// The pause between shots of a pet or sub-weapon at a level whose bullets fly `speedRatio` times as fast as
// the first level's.
float FireInterval(float baseInterval, float speedRatio, int level);

}  // namespace qm
