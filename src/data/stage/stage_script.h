#pragma once

#include <vector>

#include "data/stage/stage_data.h"

namespace qm {

// Expands the short form of a stage, {"Easy": ..., "Normal": ..., "Hard": ...}, in which each difficulty
// starts as a copy of the one before. docs/content.md describes it.
std::vector<StageDiff> ExpandStageScript(const Source& source);

}  // namespace qm
