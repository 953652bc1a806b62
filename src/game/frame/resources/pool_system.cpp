/*
 * Lends out copies of templates and queues them for reuse once they are returned. One map holds a
 * queue for each original, the other a loan for each object handed out, which tells a return where
 * the object belongs. A loan stays on record while its object waits in the queue.
 */
#include "game/frame/resources/pool_system.h"

namespace pellowin {
namespace {

void Notify(const Object& object, void (IPoolable::*notice)()) {
    if (IPoolable* poolable = object.Get<IPoolable>()) (poolable->*notice)();
}

}  // namespace

Object& PoolSystem::Instantiate(const Object& original, Object* parent, const Configure& configureBeforeActivate) {
    ForgetDestroyedLoans();
    Object& object = ReuseOrCopy(original, parent);
    // A fresh loan also clears `isReturned` on a reused object, so that it can be returned again.
    objectRefrenceToPoolKey[&object] = {&object, &original};

    Notify(object, &IPoolable::OnBeforeSpawnedFromPool);
    Notify(object, &IPoolable::OnBeforeActivatedFromPool);
    if (original.IsActiveSelf()) {
        object.SetActive(true);
        Notify(object, &IPoolable::OnSpawnedFromPool);
    }
    if (configureBeforeActivate) configureBeforeActivate(object);
    return object;
}

void PoolSystem::Destroy(Object* object) {
    if (!object) return;
    const auto found = objectRefrenceToPoolKey.find(object);
    // An empty `object` means that the address now belongs to another object; without its
    // original, a copy has no queue to go back to.
    if (found == objectRefrenceToPoolKey.end() || !found->second.object || !found->second.original) {
        object->Destroy();
        return;
    }

    Loan& loan = found->second;
    // Marked before the notice, so a nested return from `OnReturnedToPool` is ignored too.
    if (std::exchange(loan.isReturned, true)) return;
    const Object& original = *loan.original;
    Notify(*object, &IPoolable::OnReturnedToPool);
    object->SetActive(false);
    object->SetParent(nullptr);
    QueueOf(original).returned.emplace_back(object);
}

void PoolSystem::Clear() {
    pooledObjectCollection.clear();
    // The map is emptied first, so notices that call the pool do not change the one being walked.
    for (const auto& [address, loan] : std::exchange(objectRefrenceToPoolKey, {})) {
        if (!loan.object) continue;
        Notify(*loan.object, &IPoolable::OnReturnedToPool);
        loan.object->Destroy();
    }
}

void PoolSystem::ReleaseReturned() {
    for (const auto& [address, queue] : std::exchange(pooledObjectCollection, {})) {
        for (const Ref<Object>& object : queue.returned) {
            if (!object) continue;
            objectRefrenceToPoolKey.erase(object.Get());
            object->Destroy();
        }
    }
}

/// Some objects never come back, but are destroyed. Sweeping only once the list has doubled keeps a spawn cheap.
void PoolSystem::ForgetDestroyedLoans() {
    // With 100 loans left after a sweep, the next one comes when there are more than 200.
    if (objectRefrenceToPoolKey.size() <= 2 * loansAfterLastSweep) return;
    std::erase_if(objectRefrenceToPoolKey, [](const auto& entry) { return !entry.second.object; });
    loansAfterLastSweep = objectRefrenceToPoolKey.size();
}

PoolSystem::Queue& PoolSystem::QueueOf(const Object& original) {
    Queue& queue = pooledObjectCollection[&original];
    // Either the entry is new or its address has passed to another original, whose queue must not
    // start with the old one's copies.
    if (!queue.original) queue = {&original};
    return queue;
}

Object& PoolSystem::ReuseOrCopy(const Object& original, Object* parent) {
    std::deque<Ref<Object>>& returned = QueueOf(original).returned;
    while (!returned.empty()) {
        Object* oldest = returned.front().Get();
        returned.pop_front();
        if (!oldest || oldest->IsDestroying()) continue;
        oldest->SetParent(parent, Keep::WorldPose);
        return *oldest;
    }

    Object& copy = Scene::Current().CloneDetached(original);
    // Inactive before it gets its parent, so that the pool's first notices come before activation.
    copy.SetActive(false);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

}  // namespace pellowin
