#include "app/desktop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/base/time.h"
#include "platform/http_client.h"
#include "platform/window/window.h"

namespace qm {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrameLength = SteadyClock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// A slow machine runs this many frames to one drawing at most; beyond that the game slows down.
constexpr int kMostFramesPerDrawing = 5;
constexpr auto kNapWhilePaused = std::chrono::milliseconds(100);

// Decides how many frames are due, so that game time keeps to the wall clock.
class FramePacer {
public:
    int WaitForFrames() {
        std::this_thread::sleep_until(next);
        const SteadyClock::time_point now = SteadyClock::now();
        const int due = 1 + static_cast<int>((now - next) / kFrameLength);
        next = due > kMostFramesPerDrawing ? now + kFrameLength : next + due * kFrameLength;
        return std::min(due, kMostFramesPerDrawing);
    }
    void Restart() { next = SteadyClock::now(); }

private:
    SteadyClock::time_point next = SteadyClock::now();
};

void RunFrames(Engine& engine, Window& window) {
    FramePacer pacer;
    while (!Engine::IsQuitRequested() && !Errors::BrokenContent()) {
        const int due = pacer.WaitForFrames();
        const bool windowChanged = window.PollEvents(engine);
        if (Engine::IsPaused()) {
            // The cloud save that the pause has begun must get out.
            Platform::Current().http->KeepTransferring();
            // Time stands still, but the window may be uncovered or resized.
            std::this_thread::sleep_for(kNapWhilePaused);
            pacer.Restart();
            if (!windowChanged || window.IsMinimized()) continue;
            window.Draw();
        } else {
            for (int frame = 1; frame < due; ++frame) engine.RunFrame();
            engine.RunFrame([&] { window.Draw(); });
        }
        window.Present();
    }
}

}  // namespace

int RunOnDesktop(Program program) {
    try {
        ApplicationOptions options{.program = program, .seed = std::random_device()(), .headless = false};
        options.platform = PlatformOptions::ForPlayer();
        if (program == Program::Editor) options.platform.dataDir /= "editor";
        Application application(options);
        Window window(program == Program::Editor ? "Quillmere editor" : "Quillmere");
        application.Start();
        RunFrames(application.engine, window);
        if (Errors::BrokenContent()) throw ContentError(*Errors::BrokenContent());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmere: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace qm
