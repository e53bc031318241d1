/*
 * Picks the Visual among a node's components in one pass.
 */
#include "engine/tween/visual.h"

#include "engine/scene/component.h"

namespace qm {

Ref<Visual> Visual::Of(const Node& node) {
    Visual* chosen = nullptr;
    for (Component* component : node.Components()) {
        Visual* visual = dynamic_cast<Visual*>(component);
        // The first visual is kept until one that covers children turns up.
        if (visual && (!chosen || visual->CoversChildren())) chosen = visual;
    }
    return chosen;
}

}  // namespace qm
