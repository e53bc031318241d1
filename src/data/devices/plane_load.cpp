/*
 * Works out how much weight a plane carries and how much it can carry. FittedDevices pairs the key
 * in each slot with its owned spec and its catalogue entry, and PlaneLoad adds these up, then the
 * plane's unlocked tier skills. The sums stay raw in the struct; the cap on CapUp and the rounding
 * wait until a capacity is asked for, so devices can be added in whatever order.
 */
#include "data/devices/plane_load.h"

#include "data/data_manager.h"
#include "data/devices/skill_info.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/scene/component.h"

namespace qm {

OwnedDevice OwnedDevice::At(DeviceType type, int key) {
    const std::shared_ptr<PlaneDeviceSpec> spec = DeviceInventory::Of(type).devices().at(key);
    return {key, spec, DataManager::Instance().Device(type, spec->id)};
}

// Rounded down for each device: a weight of 50 with a relief of 0.25 gives 37.5, which counts as
// 37.
int OwnedDevice::EffectiveWeight() const {
    const float relief =
        DataManager::Instance().Capped(IndexType::WeightDown, spec->SubIndex(IndexType::WeightDown));
    return FloorToInt((1 - relief) * static_cast<float>(Row().weight));
}

std::vector<OwnedDevice> FittedDevices(int plane, DeviceType type) {
    const DeviceInventory& inventory = DeviceInventory::Of(type);
    std::vector<OwnedDevice> fitted;
    for (const int key : inventory.Slots(plane)) {
        // A slot may hold a key that the inventory lacks, and OwnedDevice::At would raise on it.
        if (inventory.devices().contains(key)) fitted.push_back(OwnedDevice::At(type, key));
    }
    return fitted;
}

PlaneLoad PlaneLoad::Of(int plane) {
    PlaneLoad load;
    load.AddFitted(plane, DeviceType::SubWeapon);
    load.AddFitted(plane, DeviceType::Equipment);
    load.AddTierSkills(plane);
    return load;
}

void PlaneLoad::Add(const OwnedDevice& device) {
    usedWeight += device.EffectiveWeight();
    skillBonus += device.data->CapacityBonus(device.spec->level);
    capUpSum += device.spec->SubIndex(IndexType::CapUp);
}

void PlaneLoad::AddFitted(int plane, DeviceType type) {
    for (const OwnedDevice& device : FittedDevices(plane, type)) Add(device);
}

void PlaneLoad::AddTierSkills(int plane) {
    const std::vector<Skill>& skills = DataManager::Instance().playerPlanes.at(plane)->skillArray;
    // The stored index is that of the last unlocked tier, so index 1 means two tiers. The bound by
    // the array's size keeps a larger stored index from reading past its end.
    const int unlocked = std::min(PlayerPrefsManager::GetIndexSkill(plane) + 1, Count(skills));
    for (int tier = 0; tier < unlocked; ++tier) {
        if (skills[tier].skillTier) skillBonus += skills[tier].skillTier->Get<SkillInfo>()->CapacityBonus(0);
    }
}

float PlaneLoad::ExactCapacity(int capacityPoint) const {
    // The cap applies to the sum over the devices, not to each one, and skillBonus is not capped.
    const float capUp = DataManager::Instance().Capped(IndexType::CapUp, capUpSum);
    return (1 + skillBonus + capUp) * static_cast<float>(capacityPoint);
}

int PlaneLoad::Capacity(int capacityPoint) const {
    return FloorToInt(ExactCapacity(capacityPoint));
}

}  // namespace qm
