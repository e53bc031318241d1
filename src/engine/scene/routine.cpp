/*
 * Chains coroutine frames: an awaited routine starts at once, resumes its caller when it ends, and
 * passes on its error there.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace qm {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    if (const Frame caller = frame.promise().caller) return caller;
    // An outermost routine has no caller, so control goes back to whoever resumed it.
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    // The inner routine's waits then suspend the same task.
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().task->Suspend(frame, *this);
}

bool RoutineHandle::IsRunning() const {
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (task) Scheduler::Get().Stop(*task);
}

}  // namespace qm
