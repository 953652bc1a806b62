#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "core/maths.h"
#include "core/ref.h"

namespace pellowin {

struct RunningRoutine;

/// A step routine: a coroutine that the scene resumes once what it waits for has come.
///
///     Routine Saw::Throw(Vec2 goal) {
///         co_await WaitSeconds(0.2f);
///         co_await FlyTo(goal);  // another routine, whose first step runs at once
///     }
///
/// Write it as a function or member and take the parameters by value: a lambda's captures and a reference's target
/// may be gone by the second step. An exception reaches the routine that awaits this one, or else the log.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a routine can `co_await`. Make one with the functions below.
struct [[nodiscard]] Wait {
    /// The point of the frame at which the routine is resumed.
    enum class Point { Update, FixedStep, FrameEnd };

    Point point = Point::Update;
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}
};

Wait NextFrame();
/// Until just after the physics of the next fixed step.
Wait NextFixedStep();
/// Until after the next round of `OnFrameEnd` hooks.
Wait FrameEnd();
/// Game time, which stands still at time scale 0. Always at least one frame.
Wait WaitSeconds(Seconds duration);
Wait WaitRealSeconds(Seconds duration);
/// Tested at once and then every frame.
Wait WaitUntil(std::function<bool()> condition);

/// Refers to a started routine. It may outlive it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on until its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;

    Ref<RunningRoutine> routine;
};

/// For services, which have no object to be deactivated: the routine ends when `owner` is gone.
RoutineHandle StartRoutine(Owner owner, Routine routine);
/// Calls `action` after that much game time, unless `owner` is gone by then.
RoutineHandle InvokeAfter(Owner owner, Seconds delay, std::function<void()> action);
/// A routine that waits that much game time and then calls `action`, if there is one.
Routine Delayed(Seconds delay, std::function<void()> action);

}  // namespace pellowin
