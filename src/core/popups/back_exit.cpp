/*
 * Clicks the exit button for the back key, and reports false when the panel or the button is not
 * ready.
 */
#include "core/popups/back_exit.h"

#include "core/popups/ui_controller.h"
#include "engine/ui/button.h"

namespace qm {

QM_REGISTER(BackExit);

void BackExit::Describe(Fields& fields) {
    fields.Require("exit", exit);
}

bool BackExit::Take() const {
    const Ref<UIController> panel = Get<UIController>();
    // A node without a UIController has no transition to wait for, so being active is enough.
    if (!node->IsActive() || (panel && (!panel->isShow() || panel->isPlaying()))) return false;
    if (!exit->node->IsActive() || !exit->interactable()) return false;
    exit->Click();
    return true;
}

}  // namespace qm
