// The seasonal event's wave, which slips into battles while the event runs.
#pragma once

#include <memory>

#include "data/stage/stage_data.h"

namespace qm {

// The difficulty with the event wave in it, if this battle is to have one. The stage itself stays as it is.
StageDiff MixDataEvent(StageDiff diff);

// A new list, with `wave` ahead of the first that is not earlier. On a tie, `wave` is put off a moment.
SharedList<std::shared_ptr<StageWave>> WithWaveInserted(const SharedList<std::shared_ptr<StageWave>>& waves,
                                                        std::shared_ptr<StageWave> wave);

}  // namespace qm
