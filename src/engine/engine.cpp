/*
 * Drives one run of the game and keeps its state. The constructor clears what an earlier run left,
 * stores the options and seeds the shared random source. RunFrame then takes the world, the
 * scheduler and the subscribers of each Phase through a fixed order, and Shutdown ends the run
 * before the destructor releases its state. The static functions work on the same EngineState, so
 * they need no engine object.
 */
#include "engine/engine.h"

#include <array>

#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene_changer.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace qm {
namespace {

struct EngineState {
    EngineOptions options;
    // Indexed by the phase's value, so Commit has to stay the last phase.
    std::array<Signal<>, static_cast<size_t>(Phase::Commit) + 1> phases;
    Signal<bool> onPause;
    Signal<> onQuit;
    bool paused = false;
    bool quitRequested = false;
    bool shuttingDown = false;
};

EngineState& State() {
    return RunState<EngineState>();
}

void RunPhase(Phase phase) {
    Engine::On(phase).EmitGuarded("a system of the engine");
}

}  // namespace

Engine::Engine(EngineOptions options) {
    ReleaseRunState();
    Time::state = Time::kStart;
    State().options = std::move(options);
    // Seed reads the options stored just above, so this has to come after them.
    Random::Shared() = RandomSource(Seed());
}

Engine::~Engine() {
    Shutdown();
    ReleaseRunState();
}

void Engine::RunFrame() {
    RunFrame([] {});
}

void Engine::RunFrame(FunctionRef<void()> draw) {
    World& world = World::Get();
    Time::BeginFrame();
    SceneChanger::Get().Advance();
    world.RunStartHooks();
    RunPhase(Phase::Input);
    RunPhase(Phase::Requests);
    RunFixedSteps();
    world.Tick(Hook::Update);
    Scheduler::Get().Resume(ResumePoint::Frame);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animators);
    world.Tick(Hook::LateUpdate);
    RunPhase(Phase::Effects);
    RunPhase(Phase::Layout);
    Guard("drawing", draw);
    Scheduler::Get().Resume(ResumePoint::EndOfFrame);
    // Destruction comes before the last phase, so Commit also sees what the nodes did on their way
    // out.
    world.EndFrame();
    RunPhase(Phase::Commit);
}

void Engine::RunFixedSteps() {
    // A frame may hold no step, one or several, as Time grants them.
    while (Time::BeginStep()) {
        World::Get().Tick(Hook::FixedStep);
        RunPhase(Phase::Bodies);
        RunPhase(Phase::Contacts);
        Scheduler::Get().Resume(ResumePoint::FixedStep);
        Time::EndStep();
    }
}

void Engine::SetPaused(bool paused) {
    // The flag changes before the hooks run, so they already read the new value from IsPaused.
    // Setting the same value again does nothing.
    if (std::exchange(State().paused, paused) == paused) return;
    World::Get().Broadcast("OnAppPause", [&](Component& component) { component.OnAppPause(paused); });
    OnPause().EmitGuarded("the application's pause", paused);
    // A paused application may be ended without another word.
    RunPhase(Phase::Commit);
}

void Engine::Shutdown() {
    // Set first, so that a quit hook calling back in here, or the destructor after an explicit
    // call, returns at once.
    if (std::exchange(State().shuttingDown, true)) return;
    World::Get().Broadcast("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
    OnQuit().EmitGuarded("the application's end");
    World::Get().DestroyEverything();
    RunPhase(Phase::Commit);
}

Signal<>& Engine::On(Phase phase) {
    return State().phases[static_cast<size_t>(phase)];
}

Signal<bool>& Engine::OnPause() {
    return State().onPause;
}

Signal<>& Engine::OnQuit() {
    return State().onQuit;
}

void Engine::RequestQuit(bool wanted) {
    State().quitRequested = wanted;
}

bool Engine::IsQuitRequested() {
    return State().quitRequested;
}

bool Engine::IsShuttingDown() {
    return State().shuttingDown;
}

bool Engine::IsPaused() {
    return State().paused;
}

const std::filesystem::path& Engine::ContentDir() {
    return State().options.contentDir;
}

const std::filesystem::path& Engine::AssetsDir() {
    return State().options.assetsDir;
}

bool Engine::IsHeadless() {
    return State().options.headless;
}

uint64_t Engine::Seed() {
    return State().options.seed;
}

}  // namespace qm
