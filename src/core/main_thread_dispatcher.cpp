#include "core/main_thread_dispatcher.h"

#include <atomic>
#include <mutex>

#include "engine/prelude.h"

namespace qm {
namespace {

// Outside services queue from their own threads. The start-up scene makes the dispatcher, so this state
// exists before they can. The lock is held only to append or to take the whole queue, and the flag spares a
// frame with nothing queued the lock.
struct Dispatch {
    Ref<MainThreadDispatcher> instance;
    std::mutex lock;
    std::vector<Action> queue;
    std::atomic<bool> isEmpty = true;
};

std::vector<Action> TakeQueued() {
    Dispatch& dispatch = RunState<Dispatch>();
    if (dispatch.isEmpty.load(std::memory_order_acquire)) return {};
    const std::scoped_lock hold(dispatch.lock);
    dispatch.isEmpty.store(true, std::memory_order_release);
    return std::exchange(dispatch.queue, {});
}

}  // namespace

QM_REGISTER(MainThreadDispatcher);

void MainThreadDispatcher::ExecuteInUpdate(Action action) {
    Dispatch& dispatch = RunState<Dispatch>();
    const std::scoped_lock hold(dispatch.lock);
    dispatch.queue.push_back(std::move(action));
    dispatch.isEmpty.store(false, std::memory_order_release);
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
    for (const Action& action : TakeQueued()) Guard("queued action", action);
}

}  // namespace qm
