#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace pellowin {

struct RunningRoutine final : Tracked {
    RunningRoutine(Owner owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool IsOver() const { return isStopped || !owner.IsAlive(); }

    Owner owner;
    Routine routine;
    /// The innermost of the nested routines: the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool isStopped = false;
};

/// Resumes the scene's routines, oldest first.
class RoutineRunner {
public:
    RoutineHandle Start(Owner owner, Routine routine);
    void StopAll(Owner owner);
    void ResumeDue(Wait::Point point);
    /// Frees the routines that are over. None may be executing.
    void Sweep();
    void Clear() { routines.clear(); }

private:
    static bool IsDue(const RunningRoutine& running, Wait::Point point);
    static void Resume(RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace pellowin
