// The two popups that report how a fusion went.
#pragma once

#include "data/devices/plane_load.h"
#include "engine/scene/component.h"

namespace qm {

class DeviceSheet;
class GameItemHasStar;

// The improved device with all its stats.
class FusionSuccessScene : public Component {
public:
    void Describe(Fields& fields) override;
    // Also shows the popup, with its sound.
    void DisplayDevice(const OwnedDevice& device);

private:
    Ref<DeviceSheet> sheet;
};

// The unchanged device.
class FusionFailScene : public Component {
public:
    void Describe(Fields& fields) override;
    // Also shows the popup, with its sound.
    void DisplayDevice(const OwnedDevice& device);

private:
    Ref<GameItemHasStar> selectedItem;
};

}  // namespace qm
