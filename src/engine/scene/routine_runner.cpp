/*
 * Owns the started routines and resumes each when its wait is over. Stopping or finishing only
 * marks a routine; `Sweep` frees it later, so the passes never lose an entry under their feet.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/scene.h"

namespace pellowin {

RoutineHandle RoutineRunner::Start(Owner owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // The promise keeps this address, which holds because the list stores pointers and not the
    // routines themselves.
    running.routine.coroutine.promise().running = &running;
    running.waiting = running.routine.coroutine;
    if (!running.IsOver()) Guarded([&] { Resume(running); });

    RoutineHandle handle;
    handle.routine = &running;
    return handle;
}

void RoutineRunner::StopAll(Owner owner) {
    for (const auto& running : routines) {
        if (running->owner == owner) running->isStopped = true;
    }
}

void RoutineRunner::ResumeDue(Wait::Point point) {
    // The count is taken once: routines started during this pass have already run their first step
    // and wait for a later pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.IsOver() || !IsDue(running, point)) continue;

        // A condition that throws ends its routine too.
        bool hasFailed = true;
        Guarded([&] {
            if (!running.wait.condition || running.wait.condition()) Resume(running);
            hasFailed = false;
        });
        if (hasFailed) running.isStopped = true;
    }
}

void RoutineRunner::Sweep() {
    // Freeing a routine destroys its locals, which may start or stop others: the list must be whole by then.
    for (std::size_t i = routines.size(); i-- > 0;) {
        if (!routines[i]->IsOver()) continue;
        const std::unique_ptr<RunningRoutine> over = std::move(routines[i]);
        routines.erase(routines.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool RoutineRunner::IsDue(const RunningRoutine& running, Wait::Point point) {
    const Wait& wait = running.wait;
    if (wait.point != point) return false;
    if (point != Wait::Point::Update) return true;
    // A wait begun in frame 7 is due from frame 8 at the earliest, even with both times at 0.
    return Time::Frame() > running.waitingSinceFrame && Time::Now() >= wait.gameTime &&
           Time::RealNow() >= wait.realTime;
}

void RoutineRunner::Resume(RunningRoutine& running) {
    running.waiting.resume();
    // Asks the outermost coroutine, since `waiting` may have been a nested one that ended and went
    // on into its caller.
    if (!running.routine.coroutine.done()) return;
    running.isStopped = true;
    // Rethrows a failure that no awaiting routine caught, for the surrounding `Guarded` to report.
    running.routine.await_resume();
}

}  // namespace pellowin
