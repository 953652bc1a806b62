#pragma once

#include <string_view>

#include "engine/scene/routine.h"

namespace pellowin {

enum class ObjectiveState { Runinig, Ended, Canceled };

/// One lesson of the tutorial, as the tutorial's manager sees it.
class ObjectiveManager : public Tracked {
public:
    /// What the tutorial profile records it as.
    virtual std::string_view Name() const = 0;
    virtual bool CanStart() const = 0;
    /// Leaves the state `Ended` or `Canceled`.
    virtual Routine Start() = 0;

    ObjectiveState State() const { return state; }
    void SetState(ObjectiveState value) { state = value; }

private:
    ObjectiveState state = ObjectiveState::Runinig;
};

}  // namespace pellowin
