/*
 * Finds the spare devices that may feed a fusion, works out the odds and carries the fusion out.
 * StockFor gathers the candidates, CombineChange turns a choice of them into a chance, and Combine
 * rolls against that chance. Since stock may be of the other kind than the target, Combine writes
 * to the inventories of both kinds.
 */
#include "hangar/fusion/fusion_rules.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "engine/base/random.h"
#include "hangar/devices/device_rules.h"
#include "hangar/planes/plane_progress.h"

namespace qm {
namespace {

constexpr int kGradesBelowAllowed = 2;

std::vector<int> KeysOf(std::span<const StockDevice> stock, DeviceType type) {
    std::vector<int> keys;
    for (const StockDevice& device : stock) {
        if (device.type == type) keys.push_back(device.key);
    }
    return keys;
}

}  // namespace

bool IsTopLevel(const PlaneDeviceSpec& device) {
    // Levels count from 0, so the last one is kCount - 1.
    return device.level >= DeviceLevels::kCount - 1;
}

bool HasRoomForSubIndex(const PlaneDeviceSpec& device) {
    return Count(device.subIndexes) < static_cast<int>(device.grade);
}

std::vector<StockDevice> StockFor(const StockDevice& target) {
    const int lowestGrade = static_cast<int>(target.spec->grade) - kGradesBelowAllowed;
    std::vector<StockDevice> stock;
    for (const DeviceType type : {DeviceType::Equipment, DeviceType::SubWeapon}) {
        for (const OwnedDevice& device : SpareDevices(type)) {
            // The target may be among the spare devices and must not become its own stock. A
            // target of grade 4 takes grades 2 and up.
            if (device.spec == target.spec || static_cast<int>(device.spec->grade) < lowestGrade) continue;
            stock.push_back({device, type});
        }
    }
    // Level decides first, then grade. The stable sort leaves equipment ahead of sub-weapons where
    // both are equal.
    std::ranges::stable_sort(stock, {}, [](const StockDevice& device) {
        return std::pair(device.spec->level, device.spec->grade);
    });
    return stock;
}

float CombineChange(const PlaneDeviceSpec& target, std::span<const StockDevice> stock) {
    const DataManager& data = DataManager::Instance();
    float chance = 0;
    for (const StockDevice& device : stock) {
        const float worth =
            data.yIndex + data.itemFactor.at(device.spec->grade) - data.itemFactor.at(target.grade);
        // Each device is rounded up by itself, so two that are worth 2.1 add 3 + 3 = 6 and not 5.
        chance += std::ceil(worth * static_cast<float>(data.xIndex) * data.sFactor.at(target.level));
    }
    return chance;
}

float GradeUpChance(const PlaneDeviceSpec& target, std::span<const StockDevice> stock, bool useGem) {
    const DataManager& data = DataManager::Instance();
    int points = 0;
    for (const StockDevice& device : stock) points += data.fusionStockIndexes.at(device.spec->grade);
    const int needed = data.fusionUpgradeIndexes.at(target.grade);
    return static_cast<float>((needed == 0 ? 0 : points / needed) * (useGem ? 2 : 1));
}

bool Combine(const StockDevice& target, std::span<const StockDevice> stock) {
    PlayerPrefsManager::AddIntValue("FusionTimes", 1);
    PlayerPrefsManager::AddIntValue(DailyQuestCounter::DailyFusionItem, 1);
    // The chance depends on the target's level, so it is worked out before the level goes up.
    const bool succeeded = CombineChange(*target.spec, stock) >= static_cast<float>(Random::Int(0, 101));
    if (succeeded) ++target.spec->level;

    const DeviceType other = OtherKind(target.type);
    // Fuse gets the spec with its new level, if there is one, along with the used keys of the
    // target's own kind. Keys of the other kind belong to another inventory and are removed there.
    DeviceInventory::Of(target.type).Fuse(target.key, target.spec, KeysOf(stock, target.type));
    DeviceInventory::Of(other).Remove(KeysOf(stock, other));
    return succeeded;
}

bool WouldOutgrow(int plane, const OwnedDevice& target) {
    PlaneLoad load;
    load.AddFitted(plane, DeviceType::Equipment);
    load.AddTierSkills(plane);
    // Reads the row after the current level, so the target must have a next level.
    const int nextWeight = target.data->deviceLevel.at(target.spec->level + 1).weight;
    return load.Capacity(PlaneProgress(plane).row().capacityPoint) < nextWeight;
}

}  // namespace qm
