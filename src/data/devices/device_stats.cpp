#include "data/devices/device_stats.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/devices/plane_load.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"

namespace qm {

std::string TitleForType(IndexType type) {
    // A stored value past the list names no stat, and so no term.
    const std::vector<IndexType> known = EnumValues<IndexType>();
    if (type == IndexType::None || std::ranges::find(known, type) == known.end()) return {};
    return Localize(DeviceData::kTermFolder + ("stat " + ToString(type)));
}

int GradedAttack(const DeviceLevel& row, DeviceGrade grade) {
    return FloorToInt(DataManager::Instance().attackPointIndex.at(grade) *
                      static_cast<float>(row.attackPoint));
}

std::vector<StatRow> MainStatRows(const DeviceLevel& row, DeviceGrade grade) {
    std::vector<StatRow> rows;
    const auto add = [&](IndexType type, auto stat, std::string shown) {
        if (stat > 0) rows.push_back({type, std::move(shown)});
    };
    add(IndexType::Attack, row.attackPoint, ToText(GradedAttack(row, grade)));
    add(IndexType::HealthPoint, row.healthPoint, ToText(row.healthPoint));
    add(IndexType::Speed, row.attackSpeedPoint, ToText(row.attackSpeedPoint * 10, "F0"));
    add(IndexType::DamageReduce, row.damageReduce, ToText(row.damageReduce, "P0"));
    add(IndexType::AtkBonus, row.attackBonus, ToText(row.attackBonus, "P0"));
    add(IndexType::HpBonus, row.hpBonus, ToText(row.hpBonus, "P0"));
    add(IndexType::Weight, row.weight, ToText(row.weight));
    return rows;
}

std::vector<StatRow> SubIndexRows(const PlaneDeviceSpec& device) {
    std::vector<StatRow> rows;
    for (const auto& [type, value] : device.subIndexes) rows.push_back({type, ToText(value, "P0")});
    return rows;
}

std::vector<StatRow> FittedBonusRows(int plane) {
    PlaneDeviceSpec sum;
    for (const DeviceType kind : {DeviceType::SubWeapon, DeviceType::Equipment}) {
        for (const OwnedDevice& device : FittedDevices(plane, kind)) {
            for (const auto& [type, value] : device.spec->subIndexes)
                sum.subIndexes[type] = DataManager::Instance().Capped(type, sum.SubIndex(type) + value);
        }
    }
    return SubIndexRows(sum);
}

}  // namespace qm
