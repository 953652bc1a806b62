/*
 * Chooses tower parts for an enemy to hit, by height or at random, and deals the damage. A chosen
 * list may be kept and struck later, because parts that have gone null since are skipped.
 */
#include "game/run/enemies/tower_targets.h"

#include "core/stable_sort.h"
#include "engine/scene/scene.h"
#include "game/combat/damage_utility.h"

namespace pellowin {
namespace {

constexpr float kChestHeight = 1;

}  // namespace

std::vector<Ref<IDamageable>> NearestTowerParts(const ITowerDamagebleRegistry& parts, const Object& attacker,
                                                int count) {
    std::vector<Ref<IDamageable>> nearest;
    for (const Ref<IDamageable>& part : parts.Values()) {
        if (part && part->GetTransform()) nearest.push_back(part);
    }
    const float y = attacker.Position().y + kChestHeight;
    // Only height counts. With the attacker at 2 the chest is at 3, so parts at 1, 3.5 and 5 come
    // out as 3.5, 1, 5.
    StableSort(nearest, [y](const Ref<IDamageable>& part) { return std::abs(part->GetTransform()->Position().y - y); });
    // A negative count yields an empty list, one too large yields all.
    nearest.resize(Clamp(count, 0, static_cast<int>(nearest.size())));
    return nearest;
}

IDamageable* RandomTowerPart(const ITowerDamagebleRegistry& parts) {
    return parts.Count() == 0 ? nullptr : parts.Values().begin()[Random().Range(0, parts.Count())].Get();
}

void DamageTowerParts(const std::vector<Ref<IDamageable>>& parts, float damage) {
    for (const Ref<IDamageable>& part : parts) {
        if (part) DamageUtility::Damage(*part, SimpleDamage(Team::Enemy, damage));
    }
}

}  // namespace pellowin
