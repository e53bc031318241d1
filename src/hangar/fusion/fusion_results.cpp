/*
 * Fills a result screen with the device, then shows the popup beside it and plays the sound for
 * success or failure.
 */
#include "hangar/fusion/fusion_results.h"

#include "core/popups/ui_controller.h"
#include "core/sound/play_default.h"
#include "core/widgets/game_item.h"
#include "hangar/devices/device_sheet.h"

namespace qm {

QM_REGISTER(FusionSuccessScene);
QM_REGISTER(FusionFailScene);

void FusionSuccessScene::Describe(Fields& fields) {
    fields.Require("sheet", sheet);
}

void FusionSuccessScene::DisplayDevice(const OwnedDevice& device) {
    // The sheet is filled before the popup shows, so that it opens on this device and not on an
    // earlier one.
    sheet->DisplayDevice(device);
    Get<UIController>()->Show();
    PlayEffect(SoundType::UpgradeSuccess);
}

void FusionFailScene::Describe(Fields& fields) {
    fields.Require("selectedItem", selectedItem);
}

void FusionFailScene::DisplayDevice(const OwnedDevice& device) {
    ShowDevice(*selectedItem, device);
    Get<UIController>()->Show();
    PlayEffect(SoundType::UpgradeFail);
}

}  // namespace qm
