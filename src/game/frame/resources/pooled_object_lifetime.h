#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IPoolSystem;

/// Returns its object to the pool after a while.
class PooledObjectLifetime final : public Component {
public:
    /// Restarts the timer, in game time. With no lifetime the object stays; with no pool it is destroyed.
    void StartLifetime(IPoolSystem* pool, Seconds lifetime);

private:
    void OnDisable() override { timer.Stop(); }
    void Expire();

    IPoolSystem* poolSystem = nullptr;
    RoutineHandle timer;
};

}  // namespace pellowin
