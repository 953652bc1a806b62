#pragma once

#include "core/stable_list.h"
#include "engine/scene/component.h"
#include "game/frame/events/i_tick_manager.h"

namespace pellowin {

/// Drives the tick lists from the hooks of its own object. A callback that throws ends that pass.
class TickManager final : public Component, public ITickManager {
public:
    void Add(Owner owner, std::function<void()> value, TickType tickType, int priority = 0) override;
    /// Removes the last callback that the owner added to that list with that priority.
    void Remove(Owner owner, TickType tickType, int priority = 0);
    RoutineHandle StartStepRoutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void InvokeAffter(Owner owner, std::function<void()> action, Seconds delay) override;

private:
    struct Tick {
        TickType type;
        int priority;
        Owner owner;
        std::function<void()> callback;
    };

    void OnUpdate() override { Dispatch(TickType::Update); }
    void OnFixedUpdate() override;
    void OnFrameEnd() override { Dispatch(TickType::FrameEnd); }

    void Dispatch(TickType tickType) const;
    void DispatchEvery(Seconds period, Seconds& timer, TickType tickType) const;

    /// By ascending priority.
    StableList<Tick> ticks;
    Seconds timerUpdatePerSecound = 0;
    Seconds timerUpdate10TimePerSecound = 0;
};

}  // namespace pellowin
