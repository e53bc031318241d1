#pragma once

#include <string>

namespace qm {

// The game's pages on the web. Their addresses are settings.
enum class Page { Store, TermsOfUse, PrivacyPolicy, Community, Fans };

std::string AddressOf(Page page);
// Opens the page in the browser, or tells the player that this installation has none.
void OpenPage(Page page);

}  // namespace qm
