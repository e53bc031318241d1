#include "app/desktop.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "app/frame_log.h"
#include "engine/base/time.h"
#include "engine/render/first_pictures.h"
#include "engine/scene/scenes.h"
#include "platform/data_files.h"
#include "platform/http_client.h"
#include "platform/window/window.h"

namespace qm {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrameLength = SteadyClock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// A slow machine runs this many frames to one drawing at most; beyond that the game slows down.
constexpr int kMostFramesPerDrawing = 5;
constexpr auto kNapWhilePaused = std::chrono::milliseconds(100);
// The window's placement, which a drag or a resize changes many times a second, is written once it has held
// this long, and as the run ends.
constexpr auto kPlacementSettles = std::chrono::seconds(1);
constexpr std::string_view kPlacementFile = "window.json";
constexpr std::size_t kPlacementMostBytes = 4 << 10;

// Decides how many frames are due, so that game time keeps to the wall clock. Beyond the most that one drawing
// may take, they are dropped, and the game slows down.
class FramePacer {
public:
    int WaitForFrames() {
        std::this_thread::sleep_until(next);
        const SteadyClock::time_point now = SteadyClock::now();
        const int due = 1 + static_cast<int>((now - next) / kFrameLength);
        next = due > kMostFramesPerDrawing ? now + kFrameLength : next + due * kFrameLength;
        return due;
    }
    void Restart() { next = SteadyClock::now(); }

private:
    SteadyClock::time_point next = SteadyClock::now();
};

// Keeps the window's placement in the data folder, for the next start to open it the same way.
class PlacementKeeper {
public:
    static WindowPlacement Stored() {
        return ReadPlacement(DataFiles::Read(kPlacementFile, kPlacementMostBytes).value_or(""));
    }

    explicit PlacementKeeper(const WindowPlacement& stored) : saved(stored), seen(stored) {}

    void Watch(const Window& window) {
        const WindowPlacement now = window.Placement();
        if (now != seen) {
            seen = now;
            changed = SteadyClock::now();
        } else if (seen != saved && SteadyClock::now() - changed >= kPlacementSettles) {
            Save(seen);
        }
    }
    void Finish(const Window& window) {
        if (window.Placement() != saved) Save(window.Placement());
    }

private:
    // A disk that refuses it is not asked again until the placement changes: it is not worth a warning.
    void Save(const WindowPlacement& placement) {
        DataFiles::Write(kPlacementFile, WritePlacement(placement));
        saved = placement;
    }

    WindowPlacement saved, seen;
    SteadyClock::time_point changed;
};

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Runs the frames that are due and draws the last of them.
FrameLog::Turn RunTurn(Engine& engine, Window& window, int due) {
    FrameLog::Turn turn{.due = due};
    const SteadyClock::time_point start = SteadyClock::now();
    for (int frame = 1; frame < std::min(due, kMostFramesPerDrawing); ++frame) engine.RunFrame();
    // A developer may have the window draw less often than the frames run.
    if (!Time::TakeDrawing()) {
        engine.RunFrame();
        turn.simulation = SecondsSince(start);
        return turn;
    }
    engine.RunFrame([&] {
        const SteadyClock::time_point drawStart = SteadyClock::now();
        window.Draw();
        turn.drawing = SecondsSince(drawStart);
    });
    RenderDevice::Making making = window.TakeMaking();
    turn.textures = making.seconds;
    turn.texturesMade = making.textures;
    turn.waitedFor = std::move(making.waitedFor);
    turn.simulation = SecondsSince(start) - turn.drawing;
    const SteadyClock::time_point presentStart = SteadyClock::now();
    window.Present();
    turn.presenting = SecondsSince(presentStart);
    return turn;
}

// When the game was launched, and when its engine, window and first scene were ready.
struct StartMarks {
    SteadyClock::time_point launched, engine, window, scene;
};

void RunFrames(Engine& engine, Window& window, PlacementKeeper& placement, const StartMarks& start) {
    FramePacer pacer;
    std::optional<FrameLog> log = FrameLog::FromEnvironment(start.launched);
    if (log) fmt::print(stderr, "{}\n", log->StartLine(start.engine, start.window, start.scene));
    while (!Engine::IsQuitRequested() && !Errors::BrokenContent()) {
        const int due = pacer.WaitForFrames();
        const bool windowChanged = window.PollEvents(engine);
        placement.Watch(window);
        if (Engine::IsPaused()) {
            // The cloud save that the pause has begun must get out.
            Platform::Current().http->KeepTransferring();
            // Time stands still, but the window may be uncovered or resized.
            std::this_thread::sleep_for(kNapWhilePaused);
            pacer.Restart();
            if (log) log->Restart(SteadyClock::now());
            if (!windowChanged || window.IsMinimized()) continue;
            window.Draw();
            window.Present();
            continue;
        }
        const FrameLog::Turn turn = RunTurn(engine, window, due);
        if (!log) continue;
        const SteadyClock::time_point now = SteadyClock::now();
        for (const std::optional<std::string>& line : {log->Arrival(turn, now, Scenes::ActiveName()),
                                                       log->Add(turn, now, Scenes::ActiveName())}) {
            if (line) fmt::print(stderr, "{}\n", *line);
        }
    }
}

}  // namespace

int RunOnDesktop(Program program) {
    const SteadyClock::time_point launched = SteadyClock::now();
    const char* title = program == Program::Editor ? "Quillmere editor" : "Quillmere";
    try {
        ApplicationOptions options{.program = program, .seed = std::random_device()(), .headless = false};
        options.platform = PlatformOptions::ForPlayer();
        if (program == Program::Editor) options.platform.dataDir /= "editor";
        Application application(options);
        const SteadyClock::time_point engineReady = SteadyClock::now();
        const WindowPlacement stored = PlacementKeeper::Stored();
        PlacementKeeper placement(stored);
        Window window(title, stored, FirstPictures::Of(application.FirstScene()));
        const SteadyClock::time_point windowReady = SteadyClock::now();
        application.Start();
        RunFrames(application.engine, window, placement,
                  {launched, engineReady, windowReady, SteadyClock::now()});
        placement.Finish(window);
        if (Errors::BrokenContent()) throw ContentError(*Errors::BrokenContent());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmere: {}\n", error.what());
        std::string why = error.what();
        if (!why.empty()) why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        Window::TellWhyNot(title, why);
        return EXIT_FAILURE;
    }
}

}  // namespace qm
