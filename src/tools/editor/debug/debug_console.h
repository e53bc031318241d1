// The in-game log console and the performance monitor: what the debug sheet's two pages show.
#pragma once

#include <string>
#include <vector>

namespace qm::debug_console {

inline constexpr int kKeptLines = 200;

// Starts keeping the diagnostic lines of the run, newest last.
void Listen();
std::vector<std::string> Lines();

// A note of each frame, for the monitor.
void CountFrame();
std::vector<std::string> PerformanceLines();

}  // namespace qm::debug_console
