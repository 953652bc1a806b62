/*
 * Finds the nearest target worth aiming at by one pass over a run registry. Enemies and
 * checkpoints share the same search, which compares weighted squared distances and returns null
 * when no candidate qualifies.
 */
#include "game/run/aim/target_search.h"

#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {
namespace {

template <class T>
IDamageable* Nearest(const IRunRegistry<T>& registry, Vec3 point, float priorityWeight) {
    IDamageable* nearest = nullptr;
    float smallestKey = kUnlimited;
    for (const Ref<IDamageable> candidate : registry.Values()) {
        if (!IsWorthAiming(candidate)) continue;
        const float weight = candidate->ShouldAimFirst() ? priorityWeight : 1;
        const float key = weight * (candidate->Position() - point).LengthSquared();
        // With a weight of 0.01, a priority enemy 50 away has the key 25 and beats an ordinary one
        // 6 away, at 36. On a tie the earlier one stays.
        if (key < smallestKey) {
            smallestKey = key;
            nearest = candidate.Get();
        }
    }
    return nearest;
}

}  // namespace

bool IsWorthAiming(const Ref<IDamageable>& target) {
    return target && target->GetTransform() && target->HP() > 0 && target->IsReady();
}

IDamageable* NearestEnemy(const IEnemyRegistry& enemies, Vec3 point, float priorityWeight) {
    return Nearest(enemies, point, priorityWeight);
}

IDamageable* NearestCheckPoint(const ICheckPointRegistry& checkPoints, Vec3 point) {
    return Nearest(checkPoints, point, 1);
}

}  // namespace pellowin
