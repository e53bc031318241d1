/*
 * Reads the catalogue of devices and builds their descriptions. Each class adds its own fields
 * after those of the base class, so both kinds share the level table, which is either listed row
 * by row or interpolated from two rows. Equipment takes its description and capacity bonus from
 * the SkillInfo on its skill prefab, while a sub-weapon's text comes from its own localization
 * term.
 */
#include "data/devices/device_data.h"

#include "data/devices/skill_info.h"
#include "data/planes/price_curve.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

// Progress 0 gives the first row and 1 the last. Whole stats are rounded: a weight going from 10
// to 21 is 12 at progress 0.2, from 12.2. The price is interpolated the same way, then passed
// through RoundedGold.
DeviceLevel Between(const DeviceLevel& first, const DeviceLevel& last, float progress) {
    const auto fraction = [&](float from, float to) { return Lerp(from, to, progress); };
    const auto whole = [&](int from, int to) {
        return RoundToInt(fraction(static_cast<float>(from), static_cast<float>(to)));
    };
    return {.weight = whole(first.weight, last.weight),
            .attackPoint = whole(first.attackPoint, last.attackPoint),
            .attackSpeedPoint = fraction(first.attackSpeedPoint, last.attackSpeedPoint),
            .healthPoint = whole(first.healthPoint, last.healthPoint),
            .damageReduce = fraction(first.damageReduce, last.damageReduce),
            .attackBonus = fraction(first.attackBonus, last.attackBonus),
            .hpBonus = fraction(first.hpBonus, last.hpBonus),
            .sellPrice = RoundedGold(static_cast<float>(whole(first.sellPrice.value, last.sellPrice.value)))};
}

}  // namespace

QM_REGISTER(EquipmentData);
QM_REGISTER(SubWeaponData);

void DeviceLevel::Describe(Fields& fields) {
    fields.Add("weight", weight);
    fields.Add("attackPoint", attackPoint);
    fields.Add("attackSpeedPoint", attackSpeedPoint);
    fields.Add("healthPoint", healthPoint);
    fields.Add("damageReduce", damageReduce);
    fields.Add("attackBonus", attackBonus);
    fields.Add("hpBonus", hpBonus);
    fields.Add("sellPrice", sellPrice);
}

void DeviceLevels::Read(const Source& source) {
    if (source.IsList()) {
        // A listed table must have exactly six rows; only the other form fills in levels.
        source.ExpectListSize(kCount);
        return source.Into<std::vector<DeviceLevel>>(*this);
    }
    DeviceLevel first;
    DeviceLevel last;
    source.IntoFields([&](Fields& fields) {
        fields.Require("first", first);
        fields.Require("last", last);
    });
    // Rows are appended below, so any already held would shift every level's index.
    clear();
    for (int level = 0; level < kCount; ++level) {
        // Dividing by five puts level 0 exactly on the first row and level 5 on the last.
        push_back(Between(first, last, static_cast<float>(level) / (kCount - 1)));
    }
}

void DeviceData::Describe(Fields& fields) {
    fields.Require("subIndexTable", subIndexTable);
    fields.Require("deviceLevel", deviceLevel);
    fields.Add("deviceLevelSub", deviceLevelSub);
    fields.Add("thumbnail", thumbnail);
    fields.Add("skillIcon", skillIcon);
}

void DeviceData::OnEnable() {
    // The fallback needs the thumbnail, so it has to run after the fields are read.
    if (!skillIcon) skillIcon = thumbnail;
}

std::string DeviceData::Description(int) const {
    return {};
}

float DeviceData::CapacityBonus(int) const {
    return 0;
}

void EquipmentData::Describe(Fields& fields) {
    DeviceData::Describe(fields);
    fields.Require("equipClass", equipClass);
    fields.Add("skillPrefab", skillPrefab);
}

std::string EquipmentData::Description(int level) const {
    // Equipment without a skill prefab has an empty description, and likewise a capacity bonus of
    // 0.
    return skillPrefab ? skillPrefab->Get<SkillInfo>()->Description(level) : "";
}

float EquipmentData::CapacityBonus(int level) const {
    return skillPrefab ? skillPrefab->Get<SkillInfo>()->CapacityBonus(level) : 0;
}

void SubWeaponData::Describe(Fields& fields) {
    DeviceData::Describe(fields);
    fields.Require("subWeaponClass", subWeaponClass);
    fields.Add("cooldown", cooldown);
    fields.Add("prefab", prefab);
    fields.Require("weaponDescription", weaponDescription);
    fields.Add("cdString", cdString);
}

std::string SubWeaponData::Description(int) const {
    const std::string text = Localize(kTermFolder + weaponDescription);
    // The formatted text only decides whether the cooldown is mentioned; the wording shown comes
    // from the localized term.
    if (Format(cdString, cooldown).empty()) return text;
    return text + "\n<color=teal>" + Localize("Equipment and Weapon/cd seconds", cooldown) + "</color>";
}

}  // namespace qm
