#pragma once

#include <string_view>

#include "engine/base/object.h"

namespace qm {

class Airplane;

// Whether a mover's target is still there and on screen.
bool InSight(Ref<Airplane> target);

// Replaces a target that is out of sight by the first plane that carries the tag. True when it took one.
bool SearchByTag(Ref<Airplane>& target, std::string_view tag);

}  // namespace qm
