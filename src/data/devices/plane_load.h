// What a plane carries, and how much it can.
#pragma once

#include <memory>
#include <vector>

#include "data/devices/device_data.h"
#include "data/devices/plane_device_spec.h"

namespace qm {

// An owned device together with its catalogue entry.
struct OwnedDevice {
    int key = -1;  // In its inventory.
    std::shared_ptr<PlaneDeviceSpec> spec;
    Ref<DeviceData> data;

    // Raises when the inventory has no such key.
    static OwnedDevice At(DeviceType type, int key);

    const DeviceLevel& Row() const { return data->deviceLevel.at(spec->level); }
    // After its own WeightDown, which is capped for each device separately.
    int EffectiveWeight() const;
};

// In slot order, without the empty slots.
std::vector<OwnedDevice> FittedDevices(int plane, DeviceType type);

// Adds up the weight and the capacity bonuses of whichever devices and skills a rule counts.
struct PlaneLoad {
    int usedWeight = 0;
    float skillBonus = 0;
    float capUpSum = 0;

    // Every fitted device and every unlocked tier skill.
    static PlaneLoad Of(int plane);

    void Add(const OwnedDevice& device);
    void AddFitted(int plane, DeviceType type);
    void AddTierSkills(int plane);

    // The capacity of a level row with `capacityPoint`, raised by the bonuses.
    float ExactCapacity(int capacityPoint) const;
    int Capacity(int capacityPoint) const;
};

}  // namespace qm
