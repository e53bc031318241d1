#pragma once

#include "engine/base/callback.h"

namespace qm {

// Runs an action with the finished requests of a later frame, once that much real time has passed. It is how
// stand-ins answer, since no outside service would answer inside the call.
void Later(Action action, double realSeconds = 0);

}  // namespace qm
