/*
 * Runs routines on behalf of components. Start runs a new task at once up to its first wait;
 * Resume then polls the tasks at each resume point and continues those whose wait is over. Stop
 * only clears the owner and leaves the task in the list, so a routine may stop itself or others
 * during a pass. Sweep frees such tasks later.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/run_state.h"

namespace qm {
namespace {

// Durations are floats, so a wait of 0.1 s is a hair longer than six frames.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Task::Task(Component& owner, Routine started)
    : owner(&owner), routine(std::move(started)), innermost(routine.frame) {
    innermost.promise().task = this;
}

void Task::Suspend(Routine::Frame frame, Wait& next) {
    innermost = frame;
    wait = &next;
    kind = next.kind;
    due = (kind == Wait::Kind::ScaledTime ? Time::Now() : Time::RealNow()) + next.seconds - kTimeSlack;
    sinceFrame = Time::Frame();
}

bool Task::IsDue(ResumePoint point) {
    if (kind == Wait::Kind::FixedStep) return point == ResumePoint::FixedStep;
    if (kind == Wait::Kind::EndOfFrame) return point == ResumePoint::EndOfFrame;
    // A wait never ends in the frame in which it began, so even zero seconds or a condition that
    // already holds costs a frame.
    if (point != ResumePoint::Frame || Time::Frame() == sinceFrame) return false;
    if (kind == Wait::Kind::Condition) return wait->test(*wait);
    return (kind == Wait::Kind::ScaledTime ? Time::Now() : Time::RealNow()) >= due;
}

void Task::ResumeIfDue(ResumePoint point) {
    if (IsOver()) return;
    // Taken now, because Stop clears the owner and the report still has to name it.
    const Component& culprit = *owner;
    try {
        // The test of a condition may itself stop this task, hence the second look.
        if (IsDue(point) && !IsOver()) Resume();
    } catch (const std::exception& error) {
        EndWith(error, culprit);
    }
}

void Task::Resume() {
    const Component& culprit = *owner;
    innermost.resume();
    if (!routine.frame.done()) return;
    Scheduler::Get().Stop(*this);
    try {
        routine.await_resume();
    } catch (const std::exception& error) {
        EndWith(error, culprit);
    }
}

void Task::EndWith(const std::exception& error, const Component& culprit) {
    Scheduler::Get().Stop(*this);
    Errors::Report(fmt::format("a routine of {} on \"{}\"", TypeName(typeid(culprit)), culprit.node->name),
                   error);
}

Scheduler& Scheduler::Get() {
    return RunState<Scheduler>();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.node->IsActive() || owner.destroyedFlag) return {};
    Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    owner.ownedTasks.push_back(&task);
    task.Resume();
    return RoutineHandle(&task);
}

void Scheduler::Stop(Task& task) {
    if (task.IsOver()) return;
    std::erase(task.owner->ownedTasks, &task);
    task.owner = nullptr;
    hasLeftovers = true;
}

void Scheduler::Resume(ResumePoint point) {
    // The count is fixed first: a routine started during the pass has already had its first run.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->ResumeIfDue(point);
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start or stop others.
    while (std::exchange(hasLeftovers, false)) {
        for (size_t i = 0; i < tasks.size(); ++i) {
            // The pointer leaves the list before the task dies, since a destructor that starts a
            // routine can reallocate the list.
            if (tasks[i]->IsOver()) std::unique_ptr<Task>(std::move(tasks[i])).reset();
        }
        std::erase(tasks, nullptr);
    }
}

}  // namespace qm
