/*
 * Fills widgets with the data of one owned device. ShowDevice and ShowNoDevice are a pair for
 * cells that get reused, so each sets the picture, the stars and the count that the other may have
 * left behind. DisplayDevice draws its own cell through ShowDevice, then empties both stat
 * containers and builds their rows anew, filling each through ShowIndex.
 */
#include "hangar/devices/device_sheet.h"

#include "core/widgets/game_item.h"
#include "data/data_manager.h"
#include "data/devices/device_stats.h"
#include "engine/text/localization.h"

namespace qm {

QM_REGISTER(Index);
QM_REGISTER(DeviceSheet);

std::string DeviceText(std::string_view term) {
    return Localize(DeviceData::kTermFolder + std::string(term));
}

std::string SubIndexCountText(int count) {
    return count > 0 ? Format("+{0}", count) : "";
}

void ShowDevice(GameItemHasStar& cell, const OwnedDevice& device) {
    cell.itemImage->node->SetActive(true);
    cell.itemImage->SetPicture(device.data->thumbnail);
    cell.DisplayStar(device.spec->level, device.spec->grade);
    if (cell.fusionText) cell.fusionText->SetText(SubIndexCountText(Count(device.spec->subIndexes)));
}

void ShowNoDevice(GameItemHasStar& cell) {
    cell.itemImage->node->SetActive(false);
    cell.DisplayStar(-1, DeviceGrade::None);
    if (cell.fusionText) cell.fusionText->SetText("");
}

void Index::Describe(Fields& fields) {
    fields.Require("iconImage", iconImage);
    fields.Require("titleText", titleText);
    fields.Require("valueText", valueText);
}

void Index::ShowIndex(IndexType type, std::string_view value, bool canSelect) {
    if (const Picture* icon = DataManager::Instance().indexSprites.Find(type)) iconImage->SetPicture(*icon);
    titleText->SetText(TitleForType(type));
    valueText->SetText(value);
    // The red is set here but not taken back, so a row has to be a fresh instance of the prefab,
    // as in DisplayDevice.
    if (!canSelect) valueText->SetColor(kOverweightColor);
}

void DeviceSheet::Describe(Fields& fields) {
    fields.Require("selectedItem", selectedItem);
    fields.Require("mainIndexPrefab", mainIndexPrefab);
    fields.Require("subIndexPrefab", subIndexPrefab);
    fields.Require("mainIndexContainer", mainIndexContainer);
    fields.Require("subIndexContainer", subIndexContainer);
    fields.Require("descriptionText", descriptionText);
    fields.Add("nameText", nameText);
    fields.Add("skillIcon", skillIcon);
    fields.Add("emptySubIndexPrefab", emptySubIndexPrefab);
}

void DeviceSheet::DisplayDevice(const OwnedDevice& device, bool weightFits) {
    const PlaneDeviceSpec& spec = *device.spec;
    ShowDevice(*selectedItem, device);
    descriptionText->SetText(device.data->Description(spec.level));
    if (nameText) nameText->SetTerm(device.data->NameTerm());
    if (skillIcon) skillIcon->SetPicture(device.data->skillIcon);

    mainIndexContainer->DestroyChildren();
    for (const StatRow& row : MainStatRows(device.Row(), spec.grade)) {
        // Just the weight row can turn red; other types pass the first test whatever weightFits
        // is.
        const bool canSelect = row.type != IndexType::Weight || weightFits;
        Instantiate(mainIndexPrefab, mainIndexContainer)->ShowIndex(row.type, row.value, canSelect);
    }

    subIndexContainer->DestroyChildren();
    for (const StatRow& row : SubIndexRows(spec)) {
        Instantiate(subIndexPrefab, subIndexContainer)->ShowIndex(row.type, row.value);
    }
    // With the empty prefab, a grade of value 3 and one sub-index give rows = 3, so the loop adds
    // placeholders for rows 1 and 2. Without the prefab, rows equals the filled count and the loop
    // never reaches Instantiate.
    const int rows = emptySubIndexPrefab ? static_cast<int>(spec.grade) : Count(spec.subIndexes);
    for (int row = Count(spec.subIndexes); row < rows; ++row)
        Instantiate(emptySubIndexPrefab, subIndexContainer);
    subIndexContainer->SetActive(rows > 0);
}

}  // namespace qm
