#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/devices/index_condition.h"
#include "engine/base/function_ref.h"

namespace qm {

// One owned piece of equipment or sub-weapon. It is shared: the inventory and the screens hold the same one.
struct PlaneDeviceSpec {
    int id = 0;  // Into the catalogue of its kind.
    int level = 0;
    DeviceGrade grade = DeviceGrade::Common;
    OrderedMap<IndexType, float> subIndexes;  // Fractions, in the order they were rolled.

    static std::shared_ptr<PlaneDeviceSpec> Make(int id, int level, DeviceGrade grade);

    // 0 for a kind that the device lacks.
    float SubIndex(IndexType type) const;
    // Adds one kind that it lacks, drawn by weight, unless it already has as many as its grade's number.
    void RollSubIndex(const WeightedDeviceSubIndex& table);
};

constexpr bool isMaxValue(DeviceGrade grade) {
    return grade == DeviceGrade::Legendary;
}

// A device read from the store, which may hold anything, against what play makes. Play makes a real grade, an
// entry of the catalogue of `catalogued` devices, and no more sub-indexes than the grade's number, each of a
// kind that has a roll. A level or a sub-index beyond its bounds reads as the nearest within; what has no
// nearest that grants nothing more, such as a grade of none or a sub-index too many, is not a device of play.
bool IsPlayable(const PlaneDeviceSpec& device, int catalogued, const SubIndexCondition& rolls);
// Brings a playable device's level within the `levels` of its table and each sub-index within its roll.
void KeepWithinPlay(PlaneDeviceSpec& device, int levels, const SubIndexCondition& rolls);

using DeviceDictionary = OrderedMap<int, std::shared_ptr<PlaneDeviceSpec>>;

// An inventory in its stored form.
struct PlaneExtraChest {
    DeviceDictionary devices;
    // Entries that this version cannot read or use, such as those of a copy made by a later one. They stay in
    // the stored text as they were, so that writing the inventory back loses none of them.
    std::vector<std::string> keptAside;  // Each entry as compact JSON.

    std::string ToJson() const;
    // Nothing when the text is not an inventory. A device that `usable` refuses is kept aside, as is one
    // under a key that an earlier entry has.
    static std::optional<PlaneExtraChest> FromJson(std::string_view text,
                                                   FunctionRef<bool(const PlaneDeviceSpec&)> usable);
    // The whole entries of a text that was cut short, as a write that the disk did not finish leaves it.
    // Empty when no entry is whole, or when the text is damaged otherwise.
    static PlaneExtraChest Salvage(std::string_view text, FunctionRef<bool(const PlaneDeviceSpec&)> usable);
};

}  // namespace qm
