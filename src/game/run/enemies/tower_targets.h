#pragma once

#include "game/contracts/run_registries.h"

namespace pellowin {

/// Up to `count` of the tower's parts, those nearest to the attacker's chest first; of equals, the first registered.
std::vector<Ref<IDamageable>> NearestTowerParts(const ITowerDamagebleRegistry& parts, const Object& attacker,
                                                int count);
/// Null when the tower has none.
IDamageable* RandomTowerPart(const ITowerDamagebleRegistry& parts);
/// Strikes each of them that is still there, in order.
void DamageTowerParts(const std::vector<Ref<IDamageable>>& parts, float damage);

}  // namespace pellowin
