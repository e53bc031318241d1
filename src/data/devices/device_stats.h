// The stat rows that the screens show for a device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/devices/device_data.h"
#include "data/devices/plane_device_spec.h"

namespace qm {

struct StatRow {
    IndexType type = IndexType::None;
    std::string value;

    bool operator==(const StatRow&) const = default;
};

// Empty for a value that is no stat.
std::string_view TitleForType(IndexType type);

// A level row's attack after the factor of the grade.
int GradedAttack(const DeviceLevel& row, DeviceGrade grade);

// The stats that a level row has at all, weight last.
std::vector<StatRow> MainStatRows(const DeviceLevel& row, DeviceGrade grade);
std::vector<StatRow> SubIndexRows(const PlaneDeviceSpec& device);
// The sub-indexes of everything that a plane carries, summed by kind and capped.
std::vector<StatRow> FittedBonusRows(int plane);

}  // namespace qm
