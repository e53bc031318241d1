/*
 * Registers the button and adds its caption and two pictures to the base button's fields.
 */
#include "core/widgets/my_button.h"

namespace qm {

QM_REGISTER(MyButton);

void MyButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("mainText", mainText);
    fields.Add("backgroundImage", backgroundImage);
    fields.Add("leftImage", leftImage);
}

}  // namespace qm
