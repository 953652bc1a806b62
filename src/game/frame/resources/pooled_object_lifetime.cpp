/*
 * Sends an object back to its pool, or destroys it, when a timer runs out.
 */
#include "game/frame/resources/pooled_object_lifetime.h"

#include "game/frame/resources/i_pool_system.h"

namespace pellowin {

void PooledObjectLifetime::StartLifetime(IPoolSystem* pool, Seconds lifetime) {
    poolSystem = pool;
    // Ends the earlier countdown even when the new lifetime is zero or negative.
    timer.Stop();
    if (lifetime > 0) timer = InvokeAfter(lifetime, [this] { Expire(); });
}

void PooledObjectLifetime::Expire() {
    if (poolSystem) {
        poolSystem->Destroy(&GetObject());
    } else {
        GetObject().Destroy();
    }
}

}  // namespace pellowin
