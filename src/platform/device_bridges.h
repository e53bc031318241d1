// What phones can do and a desktop mostly cannot. A port replaces device_bridges.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

namespace AndroidHelper {
bool IsFBInstalled();
bool IsFBMessengerInstalled();
}  // namespace AndroidHelper

// A desktop has no share sheet, so the link goes to the clipboard. False when it went nowhere.
namespace AndroidShareHelper {
bool ShareToFBMessenger(std::string_view url);
bool ShareToOthers(std::string_view url);
}  // namespace AndroidShareHelper

namespace NotchUtil {
int hasDeviceNotch();
}  // namespace NotchUtil

namespace OlvSysSDK {
// Only phones have these two.
std::optional<std::string> DeviceId();
std::optional<std::string> AdvertisingId();
// Whole seconds since the machine was started.
int64_t UpTimeSeconds();
}  // namespace OlvSysSDK

}  // namespace qm
