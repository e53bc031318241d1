/*
 * Runs the screen where the player looks through the devices for one slot, fits or removes them
 * and goes on to fusion. OnDeviceChange is the full rebuild: it takes the candidates from the
 * slot, fills the list and picks a device for ViewItem, which refreshes the cells and the details.
 * The slot, `currentKey` and `deviceSpecList` are shared by these steps, so they have to be set
 * before anything is drawn from them.
 */
#include "hangar/devices/device_scene_controller.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "core/popups/info_popup.h"
#include "core/sound/play_default.h"
#include "core/widgets/game_item.h"
#include "core/widgets/my_button.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/group.h"
#include "engine/ui/slider.h"
#include "hangar/devices/device_grid.h"
#include "hangar/devices/device_sheet.h"
#include "hangar/devices/sell_mode_popup.h"
#include "hangar/fusion/fusion_popup_new.h"
#include "hangar/fusion/fusion_rules.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

constexpr float kDimmedAlpha = 0.6f;

}  // namespace

QM_REGISTER(EquipmentSceneController);
QM_REGISTER(SubWeaponSceneController);

void DeviceSceneController::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("list", list);
    fields.Require("sheet", sheet);
    fields.Require("emptyNotice", emptyNotice);
    fields.Require("selectButton", selectButton);
    fields.Require("combineButton", combineButton);
    fields.Require("fusionButton", fusionButton);
    fields.Require("notifyFusion", notifyFusion);
    fields.Require("fusionPopup", fusionPopup);
    fields.Require("panelWeight", panelWeight);
    fields.Require("sliderWeight", sliderWeight);
    fields.Require("textWeight", textWeight);
    fields.Require("maxText", maxText);
    fields.Operation("Open", &DeviceSceneController::Open);
    fields.Operation("OnClickButtonBack", &DeviceSceneController::OnClickButtonBack);
    fields.Operation("ToggleSelectItem", &DeviceSceneController::ToggleSelectItem);
    fields.Operation("OnClickFusionNew", &DeviceSceneController::OnClickFusionNew);
    fields.Operation("Sell", &DeviceSceneController::Sell);
}

// The inventory also changes while this screen is open, and not only by its own buttons: a combine that the
// player put away during its flash ends after the closing of its screen has listed the devices here again.
void DeviceSceneController::OnCreate() {
    // The slot's type must be settled by now, since only the inventory of that type is listened
    // to.
    RegisterListener(DeviceInventory::Of(slot.type).changed, this, &DeviceSceneController::OnInventoryChange);
}

void DeviceSceneController::Open(int selectedSlot) {
    // The index is set first, so that whatever the showing of the panel sets off reads the new
    // slot.
    slot.index = selectedSlot;
    panel->Show();
}

void DeviceSceneController::OnView() {
    // No listed device matches kNoDevice, so the view falls to the first candidate, which is the
    // fitted device if there is one.
    OnDeviceChange(kNoDevice);
}

void DeviceSceneController::OnClickButtonBack() {
    // This lists the devices again but stays on the viewed one as long as it is still listed.
    OnDeviceChange(currentKey);
}

void DeviceSceneController::OnDeviceChange(int keyToView) {
    // A hidden screen skips the work, and OnView builds the list when it is shown.
    if (!node->IsActive()) return;
    slot.plane = PlayerPrefsManager::viewedPlane();
    deviceSpecList = slot.Candidates();
    // This has to be taken before ViewItem below empties the inventory's own list, or no cell
    // would be marked as new.
    newDeviceList = DeviceInventory::Of(slot.type).unseen();
    // Both callbacks look up the index in `deviceSpecList`, so it must stay in step with the
    // devices given to the list.
    list->Show(deviceSpecList,
               [this](GameItemHasStar& cell, int index) { DecorateCell(cell, deviceSpecList[index]); },
               {this, [this](int index) { ViewItem(deviceSpecList.at(index).key); }});

    const bool any = !deviceSpecList.empty();
    emptyNotice->SetActive(!any);
    for (const Ref<Node> part : {Ref<Node>(sheet->node), panelWeight}) part->SetActive(any);
    // This comes before ViewItem, which may turn the combine button off again for a top-level
    // device.
    for (const Ref<Button> button : {Ref<Button>(selectButton), combineButton, fusionButton})
        button->SetInteractable(any);
    if (!any) return notifyFusion->SetActive(false);

    const bool isListed = std::ranges::count(deviceSpecList, keyToView, &OwnedDevice::key) > 0;
    ViewItem(isListed ? keyToView : deviceSpecList.front().key);
}

// Fitting a device changes the inventory too, and leaves the list as it was.
void DeviceSceneController::OnInventoryChange() {
    const DeviceDictionary& devices = DeviceInventory::Of(slot.type).devices();
    const auto isCurrent = [&](const OwnedDevice& device) {
        const std::shared_ptr<PlaneDeviceSpec>* held = devices.Find(device.key);
        // Comparing the spec as well as the key also catches a device that was replaced by another
        // under the same key.
        return held && *held == device.spec;
    };
    if (!std::ranges::all_of(deviceSpecList, isCurrent)) OnDeviceChange(currentKey);
}

// The list calls this for each cell it builds and again on Refresh, so the marks follow the slot
// and `currentKey` of that moment.
void DeviceSceneController::DecorateCell(GameItemHasStar& cell, const OwnedDevice& device) const {
    cell.SetSelected(device.key == slot.Key());
    cell.SetHighlight(device.key == currentKey);
    cell.objectHideIncard->SetActive(std::ranges::count(newDeviceList, device.key) > 0);
    cell.contentItem->SetActive(fusionPopup->CheckFusionItem(*device.spec));
}

void DeviceSceneController::ViewItem(int key) {
    // The key is stored before Refresh, because DecorateCell highlights the cell that matches it.
    currentKey = key;
    const DeviceInventory& inventory = DeviceInventory::Of(slot.type);
    inventory.viewed.Set(key);
    // The marks on the cells stay until the list is built again.
    inventory.unseen.Set({});
    list->Refresh();
    DisplayDevice(OwnedDevice::At(slot.type, key));
}

void DeviceSceneController::DisplayDevice(const OwnedDevice& device) {
    // The check leaves out what the slot holds, so a device that is already fitted is not counted
    // twice.
    const WeightCheck weight = slot.CheckWeight(device);
    sheet->DisplayDevice(device, weight.fits);
    DisplayWeight(weight);

    selectButton->mainText->SetText(ToUpper(Localize(device.key == slot.Key() ? "unselect" : "select")));
    combineButton->SetInteractable(!IsTopLevel(*device.spec));
    // Below the top level the button is only dimmed here, not disabled.
    fusionButton->Get<Group>()->SetAlpha(IsTopLevel(*device.spec) ? 1 : kDimmedAlpha);
    notifyFusion->SetActive(fusionPopup->CheckFusionItem(*device.spec));
}

void DeviceSceneController::DisplayWeight(const WeightCheck& weight) {
    sliderWeight->SetMaxValue(weight.capacity);
    sliderWeight->SetValue(weight.load);
    // A load of 110 on a capacity of 100 reads "110/100" in the overweight colour, with `maxText`
    // shown.
    textWeight->SetText(Format("{0}/{1}", weight.load, weight.capacity));
    textWeight->SetColor(weight.fits ? kWhite : kOverweightColor);
    maxText->SetActive(!weight.fits);
}

// The instructor enables the button that a step points at, also when the device it was meant for has gone.
bool DeviceSceneController::IsViewedDeviceOwned() {
    if (DeviceInventory::Of(slot.type).devices().Find(currentKey)) return true;
    // The view moves on to a device that is still there. Callers give up on false, so that the tap
    // does not act on a device the player did not choose.
    OnDeviceChange(kNoDevice);
    return false;
}

void DeviceSceneController::ToggleSelectItem() {
    if (!IsViewedDeviceOwned()) return;
    const OwnedDevice device = OwnedDevice::At(slot.type, currentKey);
    // Taking a device off needs no check. For fitting one, weight is tested before class, so a
    // device that fails both gives only the weight message.
    if (device.key == slot.Key()) {
        slot.Put(kNoDevice);
    } else if (!slot.CheckWeight(device).fits) {
        RefuseForWeight();
    } else if (!slot.CheckType(device)) {
        InfoPopup::Open({.title = ToUpper(DeviceText("can not select")),
                         .description = DeviceText("can not select content")});
    } else {
        // This overwrites whatever the slot held, which then counts as spare. Both checks have
        // already left it out.
        slot.Put(device.key);
        PlayEffect(SoundType::Upgrade);
    }
    // Drawing again after each outcome brings the cell marks, the button's text and the weight up
    // to date.
    ViewItem(currentKey);
}

void DeviceSceneController::RefuseForWeight() {
    InfoMessage message{.title = ToUpper(Localize("warning")),
                        .description = DeviceText("content check weight")};
    // During the tutorial the message offers no way to the plane shop.
    if (!PlayerPrefsManager::isTutorial()) {
        message.customButtonText = ToUpper(DeviceText("upgrade ship"));
        message.customButtonCallHide = true;
        message.customAction = {this, [this] {
                                    panel->Hide();
                                    MenuSceneController::instance->QuickGoToScreen(QuickViewScreen::PlaneShop,
                                                                                   /*animated=*/true);
                                }};
    }
    InfoPopup::Open(std::move(message));
}

void DeviceSceneController::OnClickFusionNew() {
    if (!IsViewedDeviceOwned()) return;
    // The callback lists the devices again afterwards and falls back to the first one if the
    // viewed device has gone.
    fusionPopup->Open(slot.type, currentKey, {this, &DeviceSceneController::OnClickButtonBack});
}

// Selling is not open to players yet: the button says so.
void DeviceSceneController::Sell() {
    InfoPopup::Open({.title = ToUpper(DeviceText("sell mode")), .description = Localize("coming_soon")});
}

}  // namespace qm
