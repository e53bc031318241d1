#include "core/main_thread_dispatcher.h"

#include "engine/prelude.h"

namespace qm {
namespace {

struct Dispatch {
    Ref<MainThreadDispatcher> instance;
    std::vector<Action> queue;
};

}  // namespace

QM_REGISTER(MainThreadDispatcher);

void MainThreadDispatcher::ExecuteInUpdate(Action action) {
    RunState<Dispatch>().queue.push_back(std::move(action));
}

bool MainThreadDispatcher::Exists() {
    return static_cast<bool>(RunState<Dispatch>().instance);
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!Exists()) Fail("no MainThreadDispatcher object was found in the scene");
    return *RunState<Dispatch>().instance;
}

void MainThreadDispatcher::OnCreate() {
    if (Exists()) {
        SetEnabled(false);
        Destroy(node);
        return;
    }
    RunState<Dispatch>().instance = this;
    Scenes::KeepAcrossLoads(node);
}

void MainThreadDispatcher::OnDisable() {
    Ref<MainThreadDispatcher>& instance = RunState<Dispatch>().instance;
    if (instance == this) instance = nullptr;
}

void MainThreadDispatcher::OnUpdate() {
    Drain();
}

void MainThreadDispatcher::Drain() {
    // What these actions queue in turn waits for the next frame.
    for (const Action& action : std::exchange(RunState<Dispatch>().queue, {})) Guard("queued action", action);
}

}  // namespace qm
