#pragma once

#include "app/application.h"

namespace qm {

// Runs a program in a window until it quits. The result is the process's exit status.
int RunOnDesktop(Program program);

}  // namespace qm
