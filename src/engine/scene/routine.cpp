/*
 * Connects coroutines to the runner through their promises. A started routine and the routines it
 * awaits share one `RunningRoutine`, where the innermost one records its wait.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double kSlack = 1e-6;

}  // namespace

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
    // Must be passed on before the inner routine starts, as its first `Wait` follows this pointer.
    coroutine.promise().running = caller.promise().running;
    coroutine.promise().caller = caller;
    // Returning the handle starts the inner routine at once; when it finishes, `ResumeCaller`
    // continues the caller.
    return coroutine;
}

void Routine::await_resume() const {
    if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RunningRoutine& running = *waiting.promise().running;
    // This may be a nested routine, so the runner resumes that one and not the outermost.
    running.waiting = waiting;
    running.waitingSinceFrame = Time::Frame();
    running.wait = std::move(*this);
}

Wait NextFrame() {
    return {};
}

Wait NextFixedStep() {
    return {.point = Wait::Point::FixedStep};
}

Wait FrameEnd() {
    return {.point = Wait::Point::FrameEnd};
}

Wait WaitSeconds(Seconds duration) {
    // At game time 10, a wait of 0.5 is over from 10.499999 on.
    return {.gameTime = Time::Now() + duration - kSlack};
}

Wait WaitRealSeconds(Seconds duration) {
    return {.realTime = Time::RealNow() + duration - kSlack};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
    // Only a flag, because the routine may be stopping itself and its frame must outlive the
    // current step.
    if (routine) routine->isStopped = true;
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return Scene::Current().Routines().Start(owner, std::move(routine));
}

RoutineHandle InvokeAfter(Owner owner, Seconds delay, std::function<void()> action) {
    return StartRoutine(owner, Delayed(delay, std::move(action)));
}

Routine Delayed(Seconds delay, std::function<void()> action) {
    co_await WaitSeconds(delay);
    if (action) action();
}

}  // namespace pellowin
