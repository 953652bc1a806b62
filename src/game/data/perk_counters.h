#pragma once

#include <map>
#include <vector>

#include "core/ref.h"
#include "game/data/enums.h"

namespace pellowin {

/// What the block perks add up to, for the code outside them that has to know. Reach it as `Shared<PerkCounters>()`.
class PerkCounters {
public:
    /// The sum of the enabled gold perks.
    float AddGoldMultiplier() const;
    /// Makes `perk` count with that value until it is removed or gone.
    void SetGoldPerk(Owner perk, float value);
    void RemoveGoldPerk(Owner perk);

    /// The change of that weapon's ability cost: negative when it is cheaper.
    int Discount(WeaponName weapon) const;
    void AddDiscount(WeaponName weapon, int discount);
    /// Does nothing when the weapon's sum was cleared since.
    void SubtractDiscount(WeaponName weapon, int discount);
    void ClearDiscounts() { sumOfDiscounts.clear(); }

    /// Respawns left in the run.
    int RespawnCount = 0;
    /// Whether the tower is being rebuilt for a respawn.
    bool IsRespawn = false;

private:
    struct GoldPerk {
        Owner perk;
        float value;
    };

    std::vector<GoldPerk> goldModifiers;
    std::map<WeaponName, int> sumOfDiscounts;
};

}  // namespace pellowin
