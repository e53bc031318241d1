// What the remote configuration changes in the database as the game starts. A document that is missing or
// malformed changes nothing.
#pragma once

#include <optional>

#include "shell/startup/gameplay_bundle.h"

namespace qm {

std::optional<BundleAddress> RemoteBundleAddress();
void OverlayOfferContents();
void ReadSuggestionScreens();
// Downloads the offers' conditions if they have changed. The download outlives the start-up scene.
void RefreshOfferConditions();

}  // namespace qm
