#include "shell/settings/pages.h"

#include "core/popups/popup_quick_notification.h"
#include "engine/text/localization.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace qm {

std::string AddressOf(Page page) {
    constexpr std::array kSettings{"storePageUrl", "termsOfUseUrl", "privacyPolicyUrl", "communityUrl",
                                   "fanPageUrl"};
    return Settings::GetString(kSettings.at(static_cast<size_t>(page)));
}

void OpenPage(Page page) {
    if (!Device::OpenLink(AddressOf(page))) PopupQuickNotification::Open(Localize("page_unavailable"));
}

}  // namespace qm
