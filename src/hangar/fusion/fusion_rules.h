// The two fusions: raising a device's level with other devices, and giving a top-level one a sub-index.
#pragma once

#include <span>
#include <vector>

#include "data/devices/plane_load.h"

namespace qm {

// A device of either kind.
struct StockDevice : OwnedDevice {
    DeviceType type = DeviceType::Equipment;
};

bool IsTopLevel(const PlaneDeviceSpec& device);
// A device holds as many sub-indexes as its grade's number.
bool HasRoomForSubIndex(const PlaneDeviceSpec& device);

// The spare devices of both kinds, at most two grades below the target, by rising level and grade.
std::vector<StockDevice> StockFor(const StockDevice& target);

// Both in percent, and not capped.
float CombineChange(const PlaneDeviceSpec& target, std::span<const StockDevice> stock);
float GradeUpChance(const PlaneDeviceSpec& target, std::span<const StockDevice> stock, bool useGem);

// Rolls, and uses up the stock either way. True when the target has gained a level.
bool Combine(const StockDevice& target, std::span<const StockDevice> stock);

// Whether the target's next level alone would weigh more than the plane can carry.
bool WouldOutgrow(int plane, const OwnedDevice& target);

}  // namespace qm
