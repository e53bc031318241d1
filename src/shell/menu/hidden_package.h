#pragma once

#include "data/enums.h"

namespace qm {

// Sent through the EventManager to tell the targeted offers which screen the player has reached.
struct HiddenPackage {
    QuickViewScreen nameScreen = QuickViewScreen::None;
};

}  // namespace qm
