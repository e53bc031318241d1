#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

// The three places in a frame where routines resume.
enum class ResumePoint { FixedStep, Frame, EndOfFrame };

// One started routine, with the routines that it is awaiting.
class Task final : public Object {
public:
    Task(Component& owner, Routine routine);

    void Suspend(Routine::Frame frame, Wait& wait);
    void Resume();
    void ResumeIfDue(ResumePoint point);
    bool IsOver() const { return owner == nullptr; }

private:
    friend class Scheduler;

    bool IsDue(ResumePoint point);
    void EndWith(const std::exception& error, const Component& culprit);

    Component* owner;  // Null once the routine has ended or was stopped.
    Routine routine;
    Routine::Frame innermost;
    Wait* wait = nullptr;  // Lives in the suspended frame.
    Wait::Kind kind = Wait::Kind::RealTime;
    double due = 0;
    int64_t sinceFrame = 0;
};

// Resumes routines in the order in which they were started. Internal to the engine.
class Scheduler {
public:
    static Scheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Task& task);
    void Resume(ResumePoint point);
    // Frees the routines that are over. No routine may be running.
    void Sweep();

private:
    std::vector<std::unique_ptr<Task>> tasks;
    bool hasLeftovers = false;
};

}  // namespace qm
