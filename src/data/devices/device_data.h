// The catalogue of equipment and sub-weapons.
#pragma once

#include <string>
#include <vector>

#include "data/devices/index_condition.h"
#include "data/game_currency.h"
#include "data/resources/resource_ref.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace qm {

// A device's stats at one level. The bonuses and the reduction are fractions.
struct DeviceLevel {
    int weight = 0;
    int attackPoint = 0;  // Before the factor of the grade.
    float attackSpeedPoint = 0;
    int healthPoint = 0;
    float damageReduce = 0;
    float attackBonus = 0;
    float hpBonus = 0;
    GameCurrency sellPrice;

    void Describe(Fields& fields);
};

// A device's six levels. Content lists them, or gives {"first": row, "last": row} to have them spaced evenly.
struct DeviceLevels : std::vector<DeviceLevel> {
    static constexpr int kCount = 6;

    using std::vector<DeviceLevel>::vector;
    void Read(const Source& source);
};

// What both kinds of device have. `name` is a term under "Equipment and Weapon/".
class DeviceData : public Asset {
public:
    static constexpr char kTermFolder[] = "Equipment and Weapon/";

    void Describe(Fields& fields) override;
    void OnEnable() override;

    std::string NameTerm() const { return kTermFolder + name; }
    virtual std::string Description(int level) const;
    // The fraction that the device's skill adds to its plane's weight capacity.
    virtual float CapacityBonus(int level) const;

    WeightedDeviceSubIndex subIndexTable;
    DeviceLevels deviceLevel;
    DeviceLevels deviceLevelSub;  // Extra attack that a sub-weapon has in battle; may be empty.
    Picture thumbnail;
    Picture skillIcon;  // The thumbnail, unless content gives another.
};

class EquipmentData : public DeviceData {
public:
    void Describe(Fields& fields) override;
    std::string Description(int level) const override;
    float CapacityBonus(int level) const override;

    EquipmentClass equipClass = EquipmentClass::Alloy;
    ResourceRef<Node> skillPrefab;
};

class SubWeaponData : public DeviceData {
public:
    void Describe(Fields& fields) override;
    std::string Description(int level) const override;

    SubWeaponClass subWeaponClass = SubWeaponClass::MachineGun;
    float cooldown = 0;  // A weapon with a cooldown is fired by its button.
    ResourceRef<Node> prefab;
    std::string weaponDescription;
    std::string cdString;  // Unless it formats to nothing, the description mentions the cooldown.
};

}  // namespace qm
