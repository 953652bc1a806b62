#pragma once

#include "game/contracts/run_registries.h"

namespace pellowin {

/// It exists, is alive and can be hurt now.
bool IsWorthAiming(const Ref<IDamageable>& target);

/// The ready enemy nearest to `point`, or null. The squared distance of one that `ShouldAimFirst` is multiplied by
/// `priorityWeight`.
IDamageable* NearestEnemy(const IEnemyRegistry& enemies, Vec3 point, float priorityWeight = 1);
/// The standing, ready checkpoint nearest to `point`, or null.
IDamageable* NearestCheckPoint(const ICheckPointRegistry& checkPoints, Vec3 point);

}  // namespace pellowin
