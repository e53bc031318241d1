/*
 * Registers both colour assets; the HDR one inherits the description of `Value`.
 */
#include "data/resources/color_settings.h"

namespace qm {

QM_REGISTER(ColorSettings);
QM_REGISTER(ColorHDRSettings);

void ColorSettings::Describe(Fields& fields) {
    fields.Add("Value", Value);
}

}  // namespace qm
