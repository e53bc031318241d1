/*
 * Turns a device's numbers into the texts of its stat rows. Main stats come from a level row, with
 * only the attack scaled by grade, and sub-indexes from the device itself. The totals for a plane
 * are gathered into a temporary device, so that they are formatted just as a single device's are.
 */
#include "data/devices/device_stats.h"

#include <array>

#include "data/data_manager.h"
#include "data/devices/plane_load.h"
#include "engine/base/format.h"

namespace qm {

std::string_view TitleForType(IndexType type) {
    // In the order of IndexType.
    // clang-format off
    static constexpr std::array kTitles{
        "", "ATK", "SPD", "HP", "WT", "DMG REDUCE", "ATK BONUS", "HP BONUS", "Attract Radius", "Gold Rate",
        "Item Drop Rate", "Atk Bonus On Low HP", "Pet Bonus", "Cooldown Reduce", "Cap Up", "WT Down",
        "Atk Boost", "Hp Boost", "Cooldown Boost", "Score Up"};
    // clang-format on
    const int index = static_cast<int>(type);
    // The bounds check turns a value outside the enum into an empty title.
    return index >= 0 && index < Count(kTitles) ? kTitles[index] : "";
}

int GradedAttack(const DeviceLevel& row, DeviceGrade grade) {
    // Rounds down: a factor of 1.5 on 5 points gives 7.
    return FloorToInt(DataManager::Instance().attackPointIndex.at(grade) *
                      static_cast<float>(row.attackPoint));
}

std::vector<StatRow> MainStatRows(const DeviceLevel& row, DeviceGrade grade) {
    std::vector<StatRow> rows;
    const auto add = [&](IndexType type, auto stat, std::string shown) {
        // The raw stat decides, not the text, so an attack that the grade's factor floors to 0
        // still has a row.
        if (stat > 0) rows.push_back({type, std::move(shown)});
    };
    add(IndexType::Attack, row.attackPoint, ToText(GradedAttack(row, grade)));
    add(IndexType::HealthPoint, row.healthPoint, ToText(row.healthPoint));
    // Speed is shown as ten times its stored value without decimals, so 1.2 reads 12.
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
    // Only the sub-indexes of this device are used; a kind not met yet counts as 0.
    PlaneDeviceSpec sum;
    for (const DeviceType kind : {DeviceType::SubWeapon, DeviceType::Equipment}) {
        for (const OwnedDevice& device : FittedDevices(plane, kind)) {
            // The cap applies after each addition: with a cap of 0.3, two values of 0.2 give 0.3.
            for (const auto& [type, value] : device.spec->subIndexes)
                sum.subIndexes[type] = DataManager::Instance().Capped(type, sum.SubIndex(type) + value);
        }
    }
    return SubIndexRows(sum);
}

}  // namespace qm
