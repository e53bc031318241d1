#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace qm {

// The Linux desktop behind `Device::`.
class DesktopDevice {
public:
    // An empty locale takes the system's, for the language and for numbers and dates. Without
    // `launchesLinks`, links are only announced.
    DesktopDevice(std::string locale, bool launchesLinks);

    const DeviceFacts& Facts();
    bool OpenLink(std::string_view url);

    std::optional<bool> forcedReachability;
    Signal<> vibrated;
    Signal<const std::string&> linkOpened;

private:
    std::string formatsLocale;
    std::string locale;
    bool launchesLinks;
    std::optional<DeviceFacts> facts;
};

}  // namespace qm
