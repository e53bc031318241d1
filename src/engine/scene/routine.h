#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/object.h"

namespace qm {

class Task;

// Behaviour over time, written as a coroutine. A component starts one with Run; inside one, co_await a wait
// from below, or another Routine to run it to its end. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Task* task = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Task;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine is waiting for. All but NextStep and EndOfFrame last at least until the next frame.
class Wait {
public:
    enum class Kind { ScaledTime, RealTime, FixedStep, EndOfFrame, Condition };
    using Test = bool (*)(Wait&);

    explicit Wait(Kind kind, double seconds = 0, Test test = nullptr)
        : kind(kind), seconds(seconds), test(test) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class Task;

    Kind kind;
    double seconds;
    Test test;
};

inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::ScaledTime, seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
// Resumes after the contacts of the next fixed step.
inline Wait NextStep() {
    return Wait(Wait::Kind::FixedStep);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

// Tests a condition once a frame, from the next frame on: co_await Until([&] { return done; });
template <class Condition>
class Until : public Wait {
    // GCC 12 destroys the captures of a lambda written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: the routine's locals outlive the wait");

public:
    explicit Until(Condition condition)
        : Wait(Kind::Condition, 0,
               [](Wait& self) { return static_cast<bool>(static_cast<Until&>(self).holds()); }),
          holds(std::move(condition)) {}

private:
    Condition holds;
};

// A started routine. It stays safe to use after the routine's end, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Task> task) : task(task) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<Task> task;
};

}  // namespace qm
