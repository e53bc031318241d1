/*
 * The signals live in RunState, and every caller of Instance reaches them there.
 */
#include "data/data_signals.h"

#include "engine/base/run_state.h"

namespace qm {

DataSignals& DataSignals::Instance() {
    return RunState<DataSignals>();
}

}  // namespace qm
