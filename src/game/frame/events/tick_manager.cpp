/*
 * Keeps the callbacks of all tick types in one list sorted by priority; each pass walks it and
 * calls those of one type. The two timed types get their passes from timers that advance with the
 * fixed step.
 */
#include "game/frame/events/tick_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace pellowin {

void TickManager::Add(Owner owner, std::function<void()> value, TickType tickType, int priority) {
    std::vector<Tick>& list = ticks.Edit();
    // The upper bound lies after equal priorities: adding 0 to 0, 0, 5 inserts at index 2.
    const auto place = std::ranges::upper_bound(list, priority, {}, &Tick::priority);
    list.insert(place, {tickType, priority, owner, std::move(value)});
}

void TickManager::Remove(Owner owner, TickType tickType, int priority) {
    std::vector<Tick>& list = ticks.Edit();
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Tick& tick) {
        return tick.owner == owner && tick.type == tickType && tick.priority == priority;
    });
    if (last != list.rend()) list.erase(std::next(last).base());
}

void TickManager::InvokeAffter(Owner owner, std::function<void()> action, Seconds delay) {
    if (action) InvokeAfter(delay, WhileAlive(owner, std::move(action)));
}

void TickManager::OnFixedUpdate() {
    Dispatch(TickType::FixedUpdate);
    DispatchEvery(1, timerUpdatePerSecound, TickType::UpdatePerSecound);
    DispatchEvery(0.1f, timerUpdate10TimePerSecound, TickType::Update10TimePerSecound);
}

void TickManager::Dispatch(TickType tickType) const {
    for (const Tick& tick : ticks.Walk()) {
        if (tick.type == tickType && tick.owner.IsAlive()) tick.callback();
    }
}

void TickManager::DispatchEvery(Seconds period, Seconds& timer, TickType tickType) const {
    timer += Time::kFixedStep;
    while (timer >= period) {
        // The remainder carries over: a timer of 0.25 with a period of 0.1 dispatches twice and
        // keeps about 0.05. Subtracting first means that a callback that throws has still used up
        // its period.
        timer -= period;
        Dispatch(tickType);
    }
}

}  // namespace pellowin
