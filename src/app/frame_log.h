#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// What the window's loop did in each second: how many drawings it made, how many frames came late, how long a
// drawing took on average, how many textures it made, and where the slowest one's time went, with the sheets
// that it had to wait for, which are what a late frame in the middle of a fight comes from. Set
// QUILLMERE_FRAME_LOG=1 to have a line of it on standard error every second; tools/perf/frames.py reads them.
//
// A frame is late when the loop found it due together with another and drew only the later of the two, or had
// to drop it because too many were due at once. A window that holds 60 frames a second makes 60 drawings a
// second with none late.
class FrameLog {
public:
    using Clock = std::chrono::steady_clock;

    // One turn of the loop: the frames it found due, and the seconds that it spent on each part.
    struct Turn {
        int due = 1;
        double simulation = 0;  // The frames' hooks, physics and draw list.
        double drawing = 0;     // Handing the draw list to the driver,
        double textures = 0;    // of which making the textures that it lacked.
        int texturesMade = 0;
        double presenting = 0;  // Waiting for the driver to put it on the screen.
        std::vector<std::string> waitedFor;  // The sheets that it drew before they were made.
    };

    // Empty unless QUILLMERE_FRAME_LOG is set. Times of arrival count from `launched`.
    static std::optional<FrameLog> FromEnvironment(Clock::time_point launched);

    FrameLog(Clock::time_point launched, Clock::time_point start) : launched(launched), since(start) {}

    // Counts a turn that ended at `now`. Once a second has passed since the last line, returns the next one,
    // which names the scene that is showing.
    std::optional<std::string> Add(const Turn& turn, Clock::time_point now, const std::string& scene);
    // The line that opens the log: when the game was launched, on the monotonic clock that other programs read
    // too, and when the engine, the window and the first scene were ready.
    std::string StartLine(Clock::time_point engine, Clock::time_point window, Clock::time_point scene) const;
    // Time stood still, for a pause: the next line counts from here.
    void Restart(Clock::time_point now);
    // A line when a turn has drawn a scene for the first time: when it did, and what the drawing took, which
    // is where a scene change costs more than its own waits.
    std::optional<std::string> Arrival(const Turn& turn, Clock::time_point now, const std::string& scene);

private:
    Clock::time_point launched;
    std::string shown;
    Clock::time_point since;
    int drawn = 0;
    int late = 0;
    int texturesMade = 0;
    double busy = 0;
    Turn slowest;
    double slowestSeconds = -1;
};

}  // namespace qm
