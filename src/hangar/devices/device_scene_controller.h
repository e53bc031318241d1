#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "hangar/devices/device_rules.h"

namespace qm {

class Button;
class DeviceGrid;
class DeviceSheet;
class FusionPopupNew;
class GameItemHasStar;
class MyButton;
class Slider;
class Text;
class UIController;

// The screen for one slot of the viewed plane: it lists the devices that may go there, shows the one that was
// tapped, fits or removes it, and leads to the two fusions.
class DeviceSceneController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { OnView(); }

    void Open(int selectedSlot);
    // Lists the devices afresh and views the fitted one, or else the first.
    void OnView();
    // The same, but the device that is being viewed stays.
    void OnClickButtonBack();

    void ViewItem(int key);
    void ToggleSelectItem();
    void OnClickFusionNew();
    void Sell();

protected:
    explicit DeviceSceneController(DeviceType type) { slot.type = type; }

private:
    void OnDeviceChange(int keyToView);
    // Lists the devices afresh when one on the list has gone or changed.
    void OnInventoryChange();
    // Refreshes the screen and answers false when the device on view is no longer in the inventory.
    bool IsViewedDeviceOwned();
    void DecorateCell(GameItemHasStar& cell, const OwnedDevice& device) const;
    void DisplayDevice(const OwnedDevice& device);
    void DisplayWeight(const WeightCheck& weight);
    void RefuseForWeight();

    Ref<UIController> panel;
    Ref<DeviceGrid> list;
    Ref<DeviceSheet> sheet;
    Ref<Node> emptyNotice;
    Ref<MyButton> selectButton;
    Ref<Button> combineButton;
    Ref<Button> fusionButton;
    Ref<Node> notifyFusion;
    Ref<FusionPopupNew> fusionPopup;
    Ref<Node> panelWeight;
    Ref<Slider> sliderWeight;
    Ref<Text> textWeight;
    Ref<Node> maxText;

    DeviceSlot slot;
    int currentKey = kNoDevice;
    std::vector<OwnedDevice> deviceSpecList;
    std::vector<int> newDeviceList;
};

class EquipmentSceneController : public DeviceSceneController {
public:
    EquipmentSceneController() : DeviceSceneController(DeviceType::Equipment) {}
};

class SubWeaponSceneController : public DeviceSceneController {
public:
    SubWeaponSceneController() : DeviceSceneController(DeviceType::SubWeapon) {}
};

}  // namespace qm
