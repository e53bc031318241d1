#pragma once

#include "engine/scene/component.h"

namespace qm {

// A line on an offer that says it opens after the training. The guided tutorial shows it while it keeps the
// button that holds it greyed, and puts it away with the step.
class HeldNote : public Component {};

}  // namespace qm
