#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/theme.h"
#include "hangar/fusion/fusion_rules.h"

namespace qm {

class DeviceGrid;
class FusionFailScene;
class FusionSuccessScene;
class GameItemHasStar;
class MyButton;
class Text;
class Toggle;

// The level-up screen for the device that was viewed last: the player stocks up to six others, which buy a
// chance of one more level. Opening it takes that device off its plane.
class FusionDeviceSceneController : public Component {
public:
    static constexpr int kStockSlots = 6;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { OnView(); }

    // Starts over, with an empty stock.
    void OnView();
    // By its place in the list.
    void ToggleSelectItem(int index);
    void UnStock(int slot);
    void Fusion();
    void SetUseGem(bool value);

protected:
    explicit FusionDeviceSceneController(DeviceType type) { target.type = type; }

private:
    std::vector<StockDevice> Stock() const;
    void DisplayTarget();
    void DisplayStock();
    // The list's notice of nothing to stock waits for the result of a fusion to be closed.
    void ShowEmptyNotice();
    Routine RunFusion();

    Ref<Text> itemNameText;
    Ref<GameItemHasStar> selectedItem;
    std::array<Ref<GameItemHasStar>, kStockSlots> fusionItems;
    Ref<MyButton> fusionButton;
    Ref<Text> gradeChanceText;
    ThemeColor chanceColor, noChanceColor;
    Ref<Text> fusionPrice;
    std::vector<Ref<Node>> gradeUpItems;  // Shown only at the top level.
    Ref<Toggle> x2Toggle;
    Ref<Node> fusionEff;
    Ref<Node> emptyNotice;
    Ref<FusionSuccessScene> successScene;
    Ref<FusionFailScene> failScene;
    Ref<DeviceGrid> list;

    StockDevice target;
    std::vector<StockDevice> deviceSpecList;
    std::array<std::optional<int>, kStockSlots> stocks;  // Places in the list.
    bool useGem = false;
    bool firstLoad = true;
    RoutineHandle fusing;
};

class FusionEquipmentSceneController : public FusionDeviceSceneController {
public:
    FusionEquipmentSceneController() : FusionDeviceSceneController(DeviceType::Equipment) {}
};

class FusionSubWeaponSceneController : public FusionDeviceSceneController {
public:
    FusionSubWeaponSceneController() : FusionDeviceSceneController(DeviceType::SubWeapon) {}
};

}  // namespace qm
