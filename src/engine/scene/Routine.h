// Routines: coroutines that a component starts and that wait on the world's clocks.
//
//     Routine Countdown::Run(int seconds) {
//         co_await GameSeconds(1.0f);
//         co_await AnotherRoutine();  // runs as part of this one
//     }
//
// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ff {

struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// What a routine waits for. Except for the end of the frame, a wait always lasts into a later frame or fixed step.
struct Wait {
    enum Kind { kGameSeconds, kRealSeconds, kFixedStep, kEndOfFrame };

    Kind kind;
    float seconds = 0.0f;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait GameSeconds(float seconds) {
    return {Wait::kGameSeconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::kRealSeconds, seconds};
}

inline Wait NextFrame() {
    return RealSeconds(0.0f);
}

inline Wait NextFixedStep() {
    return {Wait::kFixedStep};
}

inline Wait EndOfFrame() {
    return {Wait::kEndOfFrame};
}

// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    // A routine that stops itself still runs up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

}  // namespace ff
