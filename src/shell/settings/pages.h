#pragma once

#include <string>

#include "engine/base/object.h"

namespace qm {

class Node;

// The game's pages on the web. Their addresses are settings.
enum class Page { Store, TermsOfUse, PrivacyPolicy, Community, Fans };

std::string AddressOf(Page page);
// Whether this installation names a web address for the page.
bool HasPage(Page page);
// Opens the page in the browser, or tells the player that this installation has none.
void OpenPage(Page page);
// Offers a button that leads to a page only where the page has an address.
void OfferPage(const Ref<Node>& button, Page page);

}  // namespace qm
