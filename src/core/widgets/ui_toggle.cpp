/*
 * Offers a toggle to content and routes every change of state through one setter.
 */
#include "core/widgets/ui_toggle.h"

namespace qm {

QM_REGISTER(UIToggle);

void UIToggle::Describe(Fields& fields) {
    fields.Require("checkmark", checkmark);
    fields.Add("isSelected", isSelected);
    fields.Add("onValueChanged", onValueChanged);
    fields.Operation("SetSelected", &UIToggle::SetSelected);
    fields.Operation("ToggleState", &UIToggle::ToggleState);
}

void UIToggle::SetSelected(bool value) {
    // Stored before the event goes out, so listeners that read selected() see the new state.
    isSelected = value;
    checkmark->SetActive(value);
    onValueChanged.Emit(value);
}

}  // namespace qm
