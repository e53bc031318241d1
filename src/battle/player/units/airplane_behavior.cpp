/*
 * Gathers a list of components once, at creation, and enables or disables them all through Switch.
 */
#include "battle/player/units/airplane_behavior.h"

#include "engine/physics/collider.h"

namespace qm {

QM_REGISTER(AirplaneBehavior);

void AirplaneBehavior::Describe(Fields& fields) {
    fields.Add("behaviors", behaviors);
}

void AirplaneBehavior::OnCreate() {
    // A list that is already filled is taken as complete, and nothing from the node is added.
    if (!behaviors.empty()) return;
    for (Component* component : node->Components()) {
        if (!component->IsEnabled() && !dynamic_cast<Collider*>(component)) behaviors.push_back(component);
    }
}

void AirplaneBehavior::Switch(bool on) {
    for (const Ref<Component> behavior : behaviors) {
        if (behavior) behavior->SetEnabled(on);
    }
}

}  // namespace qm
