#pragma once

#include <deque>
#include <unordered_map>

#include "game/frame/resources/i_pool_system.h"

namespace pellowin {

/// Keeps returned objects inactive at the top of the scene, in one queue for each original.
class PoolSystem final : public IPoolSystem {
public:
    using IPoolSystem::Instantiate;
    Object& Instantiate(const Object& original, Object* parent, const Configure& configureBeforeActivate = {}) override;
    void Destroy(Object* object) override;
    void Clear() override;
    void ReleaseReturned() override;

private:
    // Both maps are keyed by an address that a later object may get, so each value also holds a `Ref` to its key.
    struct Queue {
        Ref<const Object> original;
        std::deque<Ref<Object>> returned;
    };
    struct Loan {
        Ref<Object> object;
        Ref<const Object> original;
        bool isReturned = false;
    };

    void ForgetDestroyedLoans();
    Queue& QueueOf(const Object& original);
    Object& ReuseOrCopy(const Object& original, Object* parent);

    std::unordered_map<const Object*, Queue> pooledObjectCollection;
    std::unordered_map<const Object*, Loan> objectRefrenceToPoolKey;
    std::size_t loansAfterLastSweep = 0;
};

}  // namespace pellowin
