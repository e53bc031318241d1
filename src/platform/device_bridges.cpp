/*
 * Answers phone questions with fixed values; only sharing to the clipboard and the uptime ask the
 * system.
 */
#include "platform/device_bridges.h"

#include <SDL.h>

#include <ctime>

namespace qm {

bool AndroidHelper::IsFBInstalled() {
    return false;
}

bool AndroidHelper::IsFBMessengerInstalled() {
    return false;
}

bool AndroidShareHelper::ShareToFBMessenger(std::string_view) {
    return false;
}

bool AndroidShareHelper::ShareToOthers(std::string_view url) {
    // The clipboard belongs to SDL's video subsystem, so a run without video reports false.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(std::string(url).c_str()) == 0;
}

int NotchUtil::hasDeviceNotch() {
    return 0;
}

std::optional<std::string> OlvSysSDK::DeviceId() {
    return std::nullopt;
}

std::optional<std::string> OlvSysSDK::AdvertisingId() {
    return std::nullopt;
}

int64_t OlvSysSDK::UpTimeSeconds() {
    timespec uptime{};
    // CLOCK_BOOTTIME also counts time spent suspended.
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return uptime.tv_sec;
}

}  // namespace qm
