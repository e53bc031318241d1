/*
 * Keeps recent log lines and a frame count for a debug display. Once `Listen` installs `Keep`,
 * logged lines gather in the run's state; `CountFrame` needs one call per drawn frame, and `Lines`
 * and `PerformanceLines` turn what has gathered into text.
 */
#include "tools/editor/debug/debug_console.h"

#include <chrono>
#include <deque>

#include "battle/player/guns/bullet.h"
#include "battle/player/units/airplane.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace qm::debug_console {

namespace {

using Clock = std::chrono::steady_clock;

struct ConsoleState {
    std::deque<std::string> lines;
    // Frames drawn in the last whole second of the machine's own time, which a slow machine makes fewer
    // than the simulation's sixty.
    Clock::time_point secondStart = Clock::now();
    int framesThisSecond = 0;
    int framesLastSecond = 0;
};

void Keep(Log::Level level, std::string_view line) {
    // Indexed by the level's number, so the labels must stay in the order of `Log::Level`.
    constexpr const char* kLabels[] = {"", "warning: ", "error: "};
    auto& lines = RunState<ConsoleState>().lines;
    lines.push_back(kLabels[static_cast<int>(level)] + std::string(line));
    while (static_cast<int>(lines.size()) > kKeptLines) lines.pop_front();
}

}  // namespace

void Listen() {
    Log::SetListener(&Keep);
}

std::vector<std::string> Lines() {
    const auto& lines = RunState<ConsoleState>().lines;
    // An empty log gives one line of text, so the result is never an empty list.
    if (lines.empty()) return {"The log is empty."};
    return {lines.begin(), lines.end()};
}

void CountFrame() {
    ConsoleState& state = RunState<ConsoleState>();
    ++state.framesThisSecond;
    const Clock::time_point now = Clock::now();
    // The first frame at or past one second closes the count and is included in it; the next
    // second starts from that moment. Until the first close the shown figure is 0.
    if (now - state.secondStart >= std::chrono::seconds(1)) {
        state.framesLastSecond = state.framesThisSecond;
        state.framesThisSecond = 0;
        state.secondStart = now;
    }
}

std::vector<std::string> PerformanceLines() {
    const ConsoleState& state = RunState<ConsoleState>();
    return {
        Format("Frames in the last second: {0}", state.framesLastSecond),
        Format("Time scale: {0}", Time::Scale()),
        Format("Seconds played: {0:F1}", Time::Now()),
        Format("Fliers: {0}", Scenes::FindAll<Airplane>().size()),
        Format("Bullets: {0}", Scenes::FindAll<Bullet>().size()),
    };
}

}  // namespace qm::debug_console
