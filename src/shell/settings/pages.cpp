/*
 * Reads each page's address from the settings, and both opens and offers a page only if that
 * address is a web one.
 */
#include "shell/settings/pages.h"

#include "core/popups/popup_quick_notification.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace qm {

std::string AddressOf(Page page) {
    // In the order of Page, whose value is the index: Community is 3, which gives communityUrl.
    constexpr std::array kSettings{"storePageUrl", "termsOfUseUrl", "privacyPolicyUrl", "communityUrl",
                                   "fanPageUrl"};
    return Settings::GetString(kSettings.at(static_cast<size_t>(page)));
}

bool HasPage(Page page) {
    return Url::IsWeb(AddressOf(page));
}

void OpenPage(Page page) {
    if (!HasPage(page) || !Device::OpenLink(AddressOf(page)))
        PopupQuickNotification::Open(Localize("page_unavailable"));
}

void OfferPage(const Ref<Node>& button, Page page) {
    if (button) button->SetActive(HasPage(page));
}

}  // namespace qm
