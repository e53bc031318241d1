/*
 * Tells which devices are spare, what one sells for and whether it may go into a slot. It reads
 * the inventory afresh on each call and writes back a plane's whole list of keys. Put does not run
 * CheckType or CheckWeight, so a caller has to ask them first.
 */
#include "hangar/devices/device_rules.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/prefs/device_inventory.h"
#include "hangar/planes/plane_progress.h"

namespace qm {
namespace {

int PlaneCount() {
    return Count(DataManager::Instance().playerPlanes);
}

// The numbers come from two enums, so they can be compared only between devices of one type.
int ClassOf(const OwnedDevice& device) {
    if (const auto equipment = device.data.As<EquipmentData>())
        return static_cast<int>(equipment->equipClass);
    return static_cast<int>(device.data.As<SubWeaponData>()->subWeaponClass);
}

std::vector<OwnedDevice> Neighbours(const DeviceSlot& slot) {
    std::vector<OwnedDevice> fitted = FittedDevices(slot.plane, slot.type);
    std::erase_if(fitted, [key = slot.Key()](const OwnedDevice& device) { return device.key == key; });
    return fitted;
}

std::vector<int> FittedKeys(DeviceType type) {
    std::vector<int> keys;
    for (int plane = 0; plane < PlaneCount(); ++plane) {
        for (const int key : DeviceInventory::Of(type).Slots(plane)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

std::vector<OwnedDevice> SpareDevices(DeviceType type) {
    const DeviceInventory& inventory = DeviceInventory::Of(type);
    const std::vector<int> fitted = FittedKeys(type);
    std::vector<OwnedDevice> spares;
    for (const int key : inventory.order()) {
        // The order may name a key without a device, which must not reach OwnedDevice::At.
        if (inventory.devices().contains(key) && std::ranges::count(fitted, key) == 0) {
            spares.push_back(OwnedDevice::At(type, key));
        }
    }
    return spares;
}

void Unfit(DeviceType type, int key) {
    const DeviceInventory& inventory = DeviceInventory::Of(type);
    for (int plane = 0; plane < PlaneCount(); ++plane) {
        std::vector<int> keys = inventory.Slots(plane);
        if (std::ranges::count(keys, key) == 0) continue;
        // Replacing the key instead of erasing it keeps the other devices in their slots.
        std::ranges::replace(keys, key, kNoDevice);
        inventory.Use(plane, keys);
    }
}

int SellPrice(const OwnedDevice& device) {
    const DeviceGrade grade = device.spec->grade;
    // A price of 100 becomes 300 for Legendary, 200 from Rare up to there and 100 below.
    const int factor = grade == DeviceGrade::Legendary ? 3 : grade >= DeviceGrade::Rare ? 2 : 1;
    return SaturatingMultiply(device.Row().sellPrice.value, factor);
}

int DeviceSlot::Key() const {
    const DeviceInventory& inventory = DeviceInventory::Of(type);
    const std::vector<int> keys = inventory.Slots(plane);
    // A slot past the end of the list, or whose device is no longer held, counts as empty.
    return index < Count(keys) && inventory.devices().contains(keys[index]) ? keys[index] : kNoDevice;
}

void DeviceSlot::Put(int key) const {
    std::vector<int> keys = DeviceInventory::Of(type).Slots(plane);
    // Putting a key at index 2 of a list with one entry first fills places 1 and 2 with kNoDevice.
    keys.resize(std::max(Count(keys), index + 1), kNoDevice);
    keys[index] = key;
    DeviceInventory::Of(type).Use(plane, keys);
}

std::vector<OwnedDevice> DeviceSlot::Candidates() const {
    std::vector<OwnedDevice> devices = SpareDevices(type);
    // The fitted device is not among the spares, so it is listed once.
    if (Key() != kNoDevice) devices.insert(devices.begin(), OwnedDevice::At(type, Key()));
    return devices;
}

bool DeviceSlot::CheckType(const OwnedDevice& device) const {
    return std::ranges::count(Neighbours(*this), ClassOf(device), ClassOf) == 0;
}

WeightCheck DeviceSlot::CheckWeight(const OwnedDevice& device) const {
    PlaneLoad others;
    for (const OwnedDevice& neighbour : Neighbours(*this)) others.Add(neighbour);
    others.AddFitted(plane, OtherKind(type));
    others.AddTierSkills(plane);

    // The newcomer counts with its raw weight: its own relief applies only once it is fitted.
    const int need = device.Row().weight;
    const int capacity = others.Capacity(PlaneProgress(plane).row().capacityPoint);
    const int freeWeight = capacity - others.usedWeight;
    // With capacity 100 and 70 used, a device of 40 gives load 110 and does not fit, while one of
    // exactly 30 does.
    return {.load = others.usedWeight + need,
            .capacity = capacity,
            .freeWeight = freeWeight,
            .fits = freeWeight >= need};
}

}  // namespace qm
