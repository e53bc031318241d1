#pragma once

#include <vector>

#include "data/devices/plane_load.h"
#include "engine/scene/component.h"

namespace qm {

class DeviceGrid;
class DeviceSceneController;
class Text;
class ToggleGroup;

// Turns spare devices into gold: the player ticks any number of one kind, and sells them together.
class SellModePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetDeviceType(currentDeviceType); }

    // Shows the popup on the tab of one kind, as the device screen of that kind opens it.
    void Open(DeviceType type);
    // Starts over, with nothing ticked.
    void SetDeviceType(DeviceType type);
    void OnDeviceItemClick(int key);
    void OnSellButtonClick();
    void sortItemList();

    // 0 for a device that is not listed.
    int CollectedGold(int key) const;
    int totalPrice() const;

private:
    void DisplayDeviceList();
    void DisplayTicks();
    void ReportSale() const;

    Ref<DeviceSceneController> equipmentScene;
    Ref<DeviceSceneController> subWeaponScene;
    Ref<Text> sellPriceText;
    Ref<DeviceGrid> list;
    Ref<ToggleGroup> kinds;  // One tab for each kind, in the order of `DeviceType`.

    DeviceType currentDeviceType = DeviceType::Equipment;
    std::vector<OwnedDevice> deviceSpecList;
    std::vector<int> removedDeviceIds;
};

}  // namespace qm
