/*
 * Keeps a component's enabled flag, and passes its routines to the scheduler and its removal to
 * the world.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace qm {
namespace {

// Both parameters are taken by value, so that the coroutine's own frame holds them while it waits.
Routine WaitThen(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes; setting the value it already has does nothing.
    if (std::exchange(enabledFlag, enabled) != enabled && createdFlag) World::Get().Refresh(*this);
}

RoutineHandle Component::Run(Routine routine) {
    return Scheduler::Get().Start(*this, std::move(routine));
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
    return Run(WaitThen(wait, std::move(action)));
}

// Relies on Stop taking the task out of ownedTasks; otherwise the loop would not end.
void Component::StopAllRoutines() {
    while (!ownedTasks.empty()) Scheduler::Get().Stop(*ownedTasks.back());
}

void DestroyComponent(Ref<Component> component) {
    if (component) World::Get().Doom(*component);
}

}  // namespace qm
