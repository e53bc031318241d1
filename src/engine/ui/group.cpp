/*
 * Registers the group, mask and blocker and exposes the group's settings; its opacity reaches
 * descendants through Adjust, which multiplies the alpha handed down.
 */
#include "engine/ui/group.h"

namespace qm {

QM_REGISTER(Group);
QM_REGISTER(Mask);
QM_REGISTER(Blocker);

void Group::Describe(Fields& fields) {
    fields.Add("alpha", opacity);
    fields.Add("interactable", usable);
    fields.Add("blocksInput", touchable);
    fields.Operation("SetAlpha", [this](float alpha) { SetAlpha(alpha); });
    fields.Operation("SetInteractable", &Group::SetInteractable);
    fields.Operation("SetBlocksInput", &Group::SetBlocksInput);
}

}  // namespace qm
