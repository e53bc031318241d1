#pragma once

#include <memory>

#include "data/devices/plane_device_spec.h"

namespace qm {

class Fields;

// Boxes of one kind, and the device that one of them has been found to hold.
struct RewardBox {
    RewardBoxType type = RewardBoxType::Common;
    int amount = 1;
    // Empty until generated; then one device, under its kind.
    OrderedMap<DeviceType, std::shared_ptr<PlaneDeviceSpec>> giftDevice{};

    void Describe(Fields& fields);

    // Replaces any earlier roll.
    void GenerateGiftDevice();
    // A fresh draw each time.
    DeviceGrade GetDeviceGrade() const;
    int GetDeviceStar() const { return 1; }
};

// What a kind of box holds: the better grade with a chance in percent, else the usual one.
struct BoxOdds {
    DeviceGrade usual;
    DeviceGrade better;
    int betterPercent;

    static BoxOdds Of(RewardBoxType type);
};

}  // namespace qm
