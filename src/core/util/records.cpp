/*
 * Registers QualityLevel and names the fields through which each Quality is read and written.
 */
#include "core/util/records.h"

namespace qm {

QM_REGISTER(QualityLevel);

void Quality::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("levelStart", levelStart);
    fields.Add("levelMax", levelMax);
}

}  // namespace qm
