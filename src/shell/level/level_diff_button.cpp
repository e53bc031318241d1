/*
 * Keeps the locked and chosen states of a button apart, each setter storing its flag and redrawing
 * just its own part of the look.
 */
#include "shell/level/level_diff_button.h"

#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace qm {

QM_REGISTER(LevelDiffButton);

void LevelDiffButton::Describe(Fields& fields) {
    fields.Require("image", image);
    fields.Require("selectImage", selectImage);
    fields.Require("lock", lock);
    fields.Add("anim", anim);
}

void LevelDiffButton::SetDisable(bool value) {
    disabled = value;
    image->SetColor(disabled ? Constants::colorDisable : Constants::colorEnable);
    lock->SetActive(disabled);
}

void LevelDiffButton::SetSelected(bool value) {
    selected = value;
    selectImage->SetActive(selected);
    // The animator is optional; without it the selection image alone marks the choice.
    if (anim) anim->SetBool("select", selected);
}

}  // namespace qm
