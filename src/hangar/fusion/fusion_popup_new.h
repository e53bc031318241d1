#pragma once

#include <array>

#include "data/devices/plane_load.h"
#include "engine/scene/component.h"

namespace qm {

class Button;
class FusionSuccessScene;
class GameItemHasStar;
class Slider;
class Text;

// Star fusion: gives a top-level device one more sub-index, for gold and boss stones.
class FusionPopupNew : public Component {
public:
    static constexpr int kMostSubIndexes = static_cast<int>(DeviceGrade::Legendary);

    void Describe(Fields& fields) override;

    // `onFused` runs after each fusion.
    void Open(DeviceType type, int key, Action onFused);
    void OnClickFusion();
    // Whether the device can be fused and the player can pay for it.
    bool CheckFusionItem(const PlaneDeviceSpec& device) const;

private:
    using Rows = std::array<Ref<Text>, kMostSubIndexes>;

    void UpdateView();
    void DisplayRows(const Rows& rows, int unlocked, bool marksNext) const;
    void DisplayPrice();
    void Fuse();
    int held() const { return Count(device.spec->subIndexes); }

    // By the number of sub-indexes that the device already holds.
    std::array<int, kMostSubIndexes> goldCostFusion{};
    std::array<int, kMostSubIndexes> stoneCostFusion{};

    Ref<Button> fusionButton;
    Ref<Node> fusionButtonMax;
    Ref<Text> goldTextFusion;
    Ref<Text> fusionTextButton;
    Ref<Text> stoneText;
    Ref<Slider> stoneSlider;
    // Before and after.
    Ref<GameItemHasStar> itemFusion1;
    Ref<GameItemHasStar> itemFusion2;
    Rows valueFusion1;
    Rows valueFusion2;
    Ref<FusionSuccessScene> successScene;

    DeviceType deviceType = DeviceType::Equipment;
    OwnedDevice device;
    Action callBack;
};

}  // namespace qm
