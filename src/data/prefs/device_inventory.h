#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/devices/plane_device_spec.h"
#include "data/prefs/pref_key.h"

namespace qm {

// The stored devices of one kind, under keys that are never reused, and the slots of the planes that carry
// them.
class DeviceInventory {
public:
    static constexpr int kEmptySlot = -1;

    static const DeviceInventory& Of(DeviceType type);

    const DeviceDictionary& devices() const;

    // The inventory keeps the objects themselves.
    void Add(const std::vector<std::shared_ptr<PlaneDeviceSpec>>& added) const;
    // These three announce the change. The planes' slots are the caller's to clear.
    void Remove(const std::vector<int>& keys) const;
    void Fuse(int key, std::shared_ptr<PlaneDeviceSpec> device, const std::vector<int>& consumed) const;
    void Use(int plane, const std::vector<int>& keys) const;

    // The key in each of a plane's slots; empty for a plane that was never fitted.
    std::vector<int> Slots(int plane) const { return slots(plane); }

    DeviceType type;
    TextKey stored;
    IntKey nextKey;
    IntListKey order;   // By level, grade and id, rising.
    IntListKey unseen;  // The keys that carry a "new" mark.
    IntKey viewed;
    IndexedKey<IntListKey> slots;
    EventID changed;

private:
    DeviceDictionary& Cache() const;
    PlaneExtraChest& Chest() const;
    void Discard(const std::vector<int>& keys) const;
    void InsertInOrder(std::vector<int>& keys, int key) const;
    void KeepDamagedText(const std::string& text, const PlaneExtraChest& salvaged) const;
    void Store() const;
};

}  // namespace qm
