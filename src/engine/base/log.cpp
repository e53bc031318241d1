/*
 * Passes each diagnostic line to a listener, to standard error, or to both, and returns before
 * formatting when neither would take it.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/run_state.h"

namespace qm {
namespace {

struct LogState {
    bool enabled = true;
    // Looked up once, as the state is constructed; being set is enough, even to an empty value.
    bool toTerminal = std::getenv("QUILLMERE_LOG") != nullptr;
    Log::Listener listener = nullptr;
};

}  // namespace

void Log::SetEnabled(bool enabled) {
    RunState<LogState>().enabled = enabled;
}

void Log::SetListener(Listener listener) {
    RunState<LogState>().listener = listener;
}

void Log::Write(Level level, fmt::string_view pattern, fmt::format_args args) {
    // Indexed by Level, so the order must match the enum's.
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    const LogState& state = RunState<LogState>();
    const bool heard = state.enabled && state.listener != nullptr;
    if (!heard && !state.toTerminal) return;

    const std::string line = fmt::vformat(pattern, args);
    if (heard) state.listener(level, line);
    if (state.toTerminal) fmt::print(stderr, "[{}] {}\n", kLabels[static_cast<int>(level)], line);
}

}  // namespace qm
