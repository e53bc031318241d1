#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/signal.h"

namespace qm {

// The places in a frame where systems do their work, in the order in which they come.
enum class Phase {
    Input,
    Requests,
    // Here the fixed steps run: step hooks, then
    Bodies,
    Contacts,
    // then frame hooks and routines, then
    Tweens,
    Animators,
    // then late hooks, then
    Effects,
    Layout,
    // then drawing, end-of-frame waits and deferred destruction, then
    Commit,
};

struct EngineOptions {
    std::filesystem::path contentDir;
    // Art and sound as the build has rendered them.
    std::filesystem::path assetsDir;
    uint64_t seed = 1;
    // There is no window and no sound device.
    bool headless = true;
};

// One run of the game: it drives the frame, and its end resets all static state. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs 1/60 s. `draw` is called at the frame's drawing point; the game runs the same without it.
    void RunFrame(FunctionRef<void()> draw);
    void RunFrame();
    // The application goes to the background, or comes back.
    void SetPaused(bool paused);
    // Runs the quit hooks, destroys every node and commits once more. Call it while the platform is still
    // there.
    void Shutdown();

    static Signal<>& On(Phase phase);
    static Signal<bool>& OnPause();
    // Raised after the components' quit hooks, while every node still exists.
    static Signal<>& OnQuit();

    // Asks whoever drives the frames to end the run.
    static void RequestQuit(bool wanted = true);
    static bool IsQuitRequested();
    static bool IsShuttingDown();
    static bool IsPaused();

    static const std::filesystem::path& ContentDir();
    static const std::filesystem::path& AssetsDir();
    static bool IsHeadless();
    static uint64_t Seed();

private:
    void RunFixedSteps();
};

}  // namespace qm
