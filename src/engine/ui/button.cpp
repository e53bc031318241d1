/*
 * Taps and the "Click" operation both end in Click, which emits `onClick`.
 */
#include "engine/ui/button.h"

namespace qm {

QM_REGISTER(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("onClick", onClick);
    fields.Operation("Click", &Button::Click);
}

}  // namespace qm
