#include "shell/tutorial/held_note.h"

namespace qm {

QM_REGISTER(HeldNote);

}  // namespace qm
