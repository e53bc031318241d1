#include "battle/player/units/airplane_behavior.h"

namespace qm {

QM_REGISTER(AirplaneBehavior);

void AirplaneBehavior::Describe(Fields& fields) {
    fields.Add("behaviors", behaviors);
}

void AirplaneBehavior::Switch(bool on) {
    for (const Ref<Component> behavior : behaviors) {
        if (behavior) behavior->SetEnabled(on);
    }
}

}  // namespace qm
