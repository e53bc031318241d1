// Which devices may go into a slot, and what they sell for.
#pragma once

#include <vector>

#include "data/devices/plane_load.h"

namespace qm {

inline constexpr int kNoDevice = -1;

constexpr DeviceType OtherKind(DeviceType type) {
    return type == DeviceType::Equipment ? DeviceType::SubWeapon : DeviceType::Equipment;
}

// The devices that no plane carries, in display order.
std::vector<OwnedDevice> SpareDevices(DeviceType type);
// Takes a device off whichever plane carries it.
void Unfit(DeviceType type, int key);

int SellPrice(const OwnedDevice& device);

// How a plane's load would stand with one more device.
struct WeightCheck {
    int load = 0;
    int capacity = 0;
    int freeWeight = 0;  // Before the device.
    bool fits = false;
};

// One slot of one plane. The checks leave out what it holds now, since that would be replaced.
struct DeviceSlot {
    int plane = 0;
    DeviceType type = DeviceType::Equipment;
    int index = 0;

    int Key() const;
    void Put(int key) const;
    // What it holds, then the spare devices.
    std::vector<OwnedDevice> Candidates() const;

    // A plane carries one device of each class.
    bool CheckType(const OwnedDevice& device) const;
    WeightCheck CheckWeight(const OwnedDevice& device) const;
};

}  // namespace qm
