/*
 * Registers the toggle and switches its highlight image apart from its on state.
 */
#include "core/widgets/my_toggle.h"

namespace qm {

QM_REGISTER(MyToggle);

void MyToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.Add("mainText", mainText);
    fields.Add("backgroundImage", backgroundImage);
    // Required, because SetHighlight uses the image without testing it.
    fields.Require("highlightImage", highlightImage);
    fields.Operation("SetHighlight", &MyToggle::SetHighlight);
}

void MyToggle::SetHighlight(bool value) {
    highlighted = value;
    highlightImage->node->SetActive(value);
}

}  // namespace qm
