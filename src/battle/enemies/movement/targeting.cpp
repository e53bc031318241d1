/*
 * Keeps a mover's target while it is visible and looks one up by tag when it is not.
 */
#include "battle/enemies/movement/targeting.h"

#include "battle/player/units/airplane.h"
#include "engine/scene/scenes.h"

namespace qm {

bool InSight(Ref<Airplane> target) {
    return target && target->isVisible();
}

bool SearchByTag(Ref<Airplane>& target, std::string_view tag) {
    // An empty tag switches searching off, and keeping the present target does not count as a
    // find.
    if (tag.empty() || InSight(target)) return false;
    const Ref<Node> tagged = Scenes::FindWithTag(tag);
    if (!tagged) return false;
    target = tagged->Get<Airplane>();
    return true;
}

}  // namespace qm
