#pragma once

#include "engine/scene/routine.h"

namespace pellowin {

/// The two timed lists follow game time, so they stand still with it.
enum class TickType { Update, FixedUpdate, FrameEnd, UpdatePerSecound, Update10TimePerSecound };

/// Periodic callbacks, routines and delayed calls for services, which have no object of their own.
class ITickManager {
public:
    virtual ~ITickManager() = default;

    /// Lower priorities are called first, equal ones in the order added. The callback ends with its owner.
    virtual void Add(Owner owner, std::function<void()> value, TickType tickType, int priority = 0) = 0;
    virtual RoutineHandle StartStepRoutine(Routine routine) = 0;
    /// Calls `action` after that much game time, unless `owner` is gone by then.
    virtual void InvokeAffter(Owner owner, std::function<void()> action, Seconds delay) = 0;
};

}  // namespace pellowin
